/*
 * Drives sliders, scrollbars, input fields, buttons found by path and the debug label through
 * simulated pointer and key input, then checks the values, text and draw commands that result. The
 * fixtures build their widgets on a 400 by 800 canvas and collect what the listeners receive, so a
 * test can check how often an event fired as well as the final state. Input goes in through the
 * UiTest helpers, and Step runs the frames in between. Expected numbers follow from screen
 * geometry, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_button.h"
#include "engine/ui/debug_overlay.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class SliderTest : public UiTest {
protected:
    // A 200-unit track centred on the screen (x 100..300), its fill and handle stretched over it.
    SliderTest() {
        canvas = MakeCanvas(400, 800);
        RectTransform* rt = Box("Volume", &Of(canvas), {0, 0}, {200, 20});
        Of(rt).AddComponent<Image>();  // the track takes the hits
        slider = Of(rt).AddComponent<Slider>();
        RectTransform* area = Box("Area", &Of(rt), {0, 0}, {0, 0});
        area->Stretch();
        fill = Box("Fill", &Of(area), {0, 0}, {0, 0});
        handle = Box("Handle", &Of(area), {0, 0}, {20, 0});
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        // Each notification is recorded, whether it comes from a drag or from SetValue, so a test
        // interested only in later ones clears the list first.
        slider->ValueChanged().AddListener([this](float v) { values.push_back(v); });
    }
    Canvas* canvas;
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
    std::vector<float> values;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
    slider->SetRange(0, 10);
    Step();
    // The press is 150 along a track of 200, so 0.75 of the range 0 to 10 gives 7.5. The move to x
    // 120 is 20 along, which gives 1.
    Down({250, 400});
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
    EXPECT_NEAR(fill->ScreenRect().width, 150, 1e-3f);
    EXPECT_NEAR(handle->ScreenRect().Center().x, 250, 1e-3f);
    Move({120, 500});  // the pointer may leave the track
    EXPECT_NEAR(slider->Value(), 1.0f, 1e-4f);
    // Left of the track's start at 100, so the value stops at the minimum. Releasing at the same
    // point adds no fourth notification.
    Move({50, 500});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    Up({50, 500});
    EXPECT_EQ(values, (std::vector<float>{7.5f, 1.0f, 0.0f}));
}

TEST_F(SliderTest, ValuesAreClampedAndRounded) {
    slider->SetRange(1, 5);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
    // Normalized within the range, (5 - 1) / (5 - 1), not the raw value.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
    values.clear();
    // The value really changes, from 5 to 2, so a notification would show up here.
    slider->SetValueWithoutNotify(2);
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, AReversedSliderGrowsFromTheOtherEnd) {
    slider->SetDirection(SliderDirection::RightToLeft);
    Step();
    // Measured from the right end, (300 - 150) / 200 gives 0.75, and the fill covers x 150 to 300.
    Down({150, 400});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill->ScreenRect().x, 150, 1e-3f);
    EXPECT_NEAR(fill->ScreenRect().width, 150, 1e-3f);
    Up({150, 400});
}

TEST_F(SliderTest, AScrollbarHandleDragsByWhereItWasGrabbed) {
    RectTransform* track = Box("Track", &Of(canvas), {0, -200}, {200, 20});
    RectTransform* barHandle = Box("Handle", &Of(track), {0, 0}, {0, 0});
    Of(track).AddComponent<Image>();
    Of(barHandle).AddComponent<Image>();
    auto* bar = Of(track).AddComponent<Scrollbar>();
    bar->SetHandleRect(barHandle);
    // Half of the 200-unit track makes the handle 100 wide, which leaves 100 units of travel for
    // the values 0 to 1.
    bar->SetSize(0.5f);
    Step();
    EXPECT_NEAR(barHandle->ScreenRect().x, 100, 1e-3f);  // value 0: at the left
    Down({110, 200});                                    // grabbed 40 left of its centre
    // The pointer moves 50, and 50 of 100 units of travel is 0.5. Centring the handle on the
    // pointer instead would put its left edge at 110, a value of 0.1.
    Move({160, 200});
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(barHandle->ScreenRect().x, 150, 1e-3f);
    Up({160, 200});
    bar->SetNumberOfSteps(3);
    // Three steps allow 0, 0.5 and 1, and 0.7 is nearest to 0.5.
    bar->SetValue(0.7f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        canvas = MakeCanvas(400, 800);
        Image* box = ImageBox("Name", &Of(canvas), {0, 0}, {200, 40});
        field = Of(box).AddComponent<InputField>();
        label = Of(Box("Text", &Of(box), {0, 0}, {200, 40})).AddComponent<Text>();
        placeholder = Of(Box("Hint", &Of(box), {0, 0}, {200, 40})).AddComponent<Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->EditEnded().AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    // Press and release get a frame each, so the field sees every call as a separate stroke, even
    // for the same key twice.
    void Key(const char* name) {
        Input::PushKey(name, true);
        Step();
        Input::PushKey(name, false);
        Step();
    }
    Canvas* canvas;
    InputField* field;
    Text* label;
    Text* placeholder;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapFocusesAndKeysType) {
    Step();
    EXPECT_TRUE(placeholder->Enabled());
    Key("A");
    EXPECT_EQ(field->GetText(), "");  // not focused yet
    Tap({200, 400});
    EXPECT_TRUE(field->IsFocused());
    Key("H");
    Key("i");
    Key("Space");
    Key("2");
    // A letter key without shift types lower case, whatever the case of the key's name.
    EXPECT_EQ(field->GetText(), "hi 2");
    EXPECT_EQ(label->GetText(), "hi 2");
    EXPECT_FALSE(placeholder->Enabled());
    Key("Backspace");
    Key("Return");
    EXPECT_FALSE(field->IsFocused());
    // Backspace removed the 2, and the space before it is kept: the text is not trimmed when the
    // edit ends.
    EXPECT_EQ(ended, std::vector<std::string>{"hi "});
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
    Tap({200, 400});
    field->AppendText("abc");
    // The field covers y 380 to 420, so this tap lands well below it.
    Tap({200, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterTheText) {
    field->SetContentType(ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    field->SetText("-12a34567");
    // The letter is dropped first, leaving -1234567, and the limit of 4 then counts the minus sign
    // too.
    EXPECT_EQ(field->GetText(), "-123");
    field->SetContentType(ContentType::Password);
    // The limit of 4 still holds and this text just fits. The mask is checked on the label, which
    // shows one star per character.
    field->SetText("pass");
    EXPECT_EQ(label->GetText(), "****");
}

class ClickByPathTest : public UiTest {};

TEST_F(ClickByPathTest, ClicksTheFirstActiveInteractableMatch) {
    Canvas* canvas = MakeCanvas();
    RectTransform* menu = Box("Menu", &Of(canvas), {0, 0}, {400, 800});
    std::vector<std::string> clicks;
    auto add = [&](const std::string& name, Object* parent) {
        Button* b = ButtonBox(name, parent, {0, 0}, {10, 10});
        // The path is copied into the listener when the button is made, while clicks is captured
        // by reference and so has to be declared before it.
        b->Clicked().AddListener([&clicks, p = Of(b).Path()] { clicks.push_back(p); });
        return b;
    };
    Button* hidden = add("Play", &Of(menu));
    Of(hidden).SetActive(false);
    Button* locked = add("Play", &Of(canvas));
    locked->SetInteractable(false);
    add("Play", &Of(canvas));
    add("XPlay", &Of(canvas));

    EXPECT_TRUE(ClickButtonByPath("Play"));
    EXPECT_TRUE(ClickButtonByPath("Canvas/XPlay"));
    Of(hidden).SetActive(true);
    // A path may start partway down the tree, here below Canvas, and the button can be found once
    // it is active.
    EXPECT_TRUE(ClickButtonByPath("Menu/Play"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Play", "Canvas/XPlay", "Canvas/Menu/Play"}));

    // Capturing starts after the clicks that succeed, so the count covers just the two misses
    // below. The first shows that part of a name does not match: a path has to begin at a whole
    // name.
    LogCapture log;
    EXPECT_FALSE(ClickButtonByPath("lay"));
    EXPECT_FALSE(ClickButtonByPath(""));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(ClickByPathTest, AGroupThatBlocksInteractionStopsIt) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    ButtonBox("Play", &Of(canvas), {0, 0}, {10, 10})->Clicked().AddListener([&] { ++clicks; });
    // The button itself stays interactable; the group on its canvas is what refuses the click.
    Of(canvas).AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(ClickButtonByPath("Play"));
    EXPECT_EQ(clicks, 0);
}

class DebugOverlayTest : public UiTest {};

TEST_F(DebugOverlayTest, ALabelShowsForOneFrameAboveEverything) {
    Canvas* canvas = MakeCanvas();
    // The highest order a canvas can have, so the label coming last in the sorted list shows that
    // it lies above any canvas.
    canvas->SetSortingOrder(Canvas::kMaxSortingOrder);
    ImageBox("Panel", &Of(canvas), {0, 0}, {400, 800});
    DebugOverlay::Label({10, 790}, "FPS 60", 16, Color(1, 1, 0, 1));
    Step();
    std::vector<const Draw2DCommand*> sorted = Draw2D::SortedCommands();
    ASSERT_EQ(sorted.size(), 2u);
    const TextCommand& label = sorted.back()->text;
    EXPECT_EQ(sorted.back()->kind, Draw2DCommand::Kind::Text);
    EXPECT_EQ(label.text, "FPS 60");
    EXPECT_EQ(label.font->PixelSize(), 16);
    EXPECT_EQ(label.color, Color(1, 1, 0, 1));
    // The position given is the top of the text, so the baseline lies one ascent below it.
    EXPECT_NEAR(label.baseline.y, 790 - label.font->Ascent(), 0.01f);
    // Label is not called again before this frame, which leaves the panel as the only command.
    Step();
    EXPECT_EQ(Draw2D::Commands().size(), 1u);
}

}  // namespace
}  // namespace engine::ui
