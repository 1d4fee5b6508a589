// The tall-screen layout components on portrait screens of 9:16, 9:19.5 (tall) and 3:4.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "helper_library/input/device_helper.h"
#include "helper_library/layout/activate_by_device.h"
#include "helper_library/layout/canvas_scaler_by_device.h"
#include "helper_library/layout/position_by_device.h"
#include "helper_library/layout/scale_by_device.h"
#include "helper_library/layout/translate_by_device.h"
#include "helper_library/layout/ui_rect_position_by_device.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

using engine::Object;

// The expected verdict, tall, is written by hand for each screen. The tests branch on it and never
// work out the ratio themselves.
struct Shape {
    const char* name;
    int width;
    int height;
    bool tall;
};

class LayoutByDevice : public engine::test::CoreTest, public ::testing::WithParamInterface<Shape> {
protected:
    // Init comes after the window size is set, so that the helper judges the screen of this Shape.
    // Components are added later, in the test bodies.
    LayoutByDevice() {
        engine::Screen::SetWindowSize(GetParam().width, GetParam().height);
        DeviceHelper::Init();
    }
    // The size and the helper's state outlive the fixture, so both are put back, again with the
    // screen first; otherwise later tests would run with the last Shape's verdict.
    ~LayoutByDevice() override {
        engine::Screen::Reset();
        DeviceHelper::Init();
    }
    // One frame is enough for the components to apply their values, so a test must fill in their
    // fields before calling this.
    void Start() { rt_.Step(1.0f / 60); }
    bool tall_ = GetParam().tall;
};

TEST_P(LayoutByDevice, ActivateSwitchesEachListTheWayOfTheScreenAndTheTallListWins) {
    Object* normalOnly = Object::Create("Normal");
    Object* tallOnly = Object::Create("Tall");
    Object* both = Object::Create("Both");
    // It starts inactive and the normal one active, so on a tall screen both have to change to
    // pass.
    tallOnly->SetActive(false);
    auto* activate = Object::Create("Switch")->AddComponent<ActivateByDevice>();
    activate->normal = {normalOnly, both};
    // The object in both lists shows which list has the last word: a tall screen turns it off
    // through normal and on through this list, and it ends active. On other screens it ends
    // inactive.
    activate->iphoneXGO = {tallOnly, both};
    // Both lists are left empty here, and the frame has to get through that too.
    Object::Create("Empty")->AddComponent<ActivateByDevice>();
    Start();
    EXPECT_EQ(normalOnly->ActiveSelf(), !tall_);
    EXPECT_EQ(tallOnly->ActiveSelf(), tall_);
    EXPECT_EQ(both->ActiveSelf(), tall_);
}

TEST_P(LayoutByDevice, PositionScaleAndTranslateTakeTheValuesOfTheScreen) {
    Object* parent = Object::Create("Parent");
    // The offset tells local from world placement: a local x of 1 under this parent is a world x
    // of 11, whereas the component with isLocal left alone must end at a world x of 1.
    parent->transform().SetPosition({10, 0, 0});
    auto* local = Object::Create("Local", parent)->AddComponent<PositionByDevice>();
    local->isLocal = true;
    local->normalPosition = {1, 2, 3};
    local->iphoneXPosition = {4, 5, 6};
    auto* world = Object::Create("World", parent)->AddComponent<PositionByDevice>();
    world->normalPosition = {1, 0, 0};
    world->iphoneXPosition = {2, 0, 0};
    Object* unset = Object::Create("Unset");
    unset->transform().SetPosition({7, 7, 7});
    unset->AddComponent<PositionByDevice>();
    auto* scale = Object::Create("Scale")->AddComponent<ScaleByDevice>();
    scale->normalScale = glm::vec3(1);
    scale->iphoneXScale = glm::vec3(0.8f);

    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    Object* label = Object::Create("Label", canvas);
    engine::ui::RequireRect(*label).SetAnchoredPosition({30, -40});
    // The translation is added to the anchored position instead of replacing it: on a tall screen
    // y goes from -40 to -40 - 60 = -100, and x stays 30.
    label->AddComponent<TranslateByDevice>()->iphoneXTranslate = {0, -60};
    // Only the target is set. The label's expected position holds nothing but the translation
    // above, so this component must not move it.
    Object::Create("Placeholder", canvas)->AddComponent<UIRectPositionByDevice>()->target =
        engine::ui::FindRect(*label);
    Start();

    EXPECT_EQ(local->transform().LocalPosition(), tall_ ? glm::vec3(4, 5, 6) : glm::vec3(1, 2, 3));
    EXPECT_EQ(world->transform().Position(), tall_ ? glm::vec3(2, 0, 0) : glm::vec3(1, 0, 0));
    EXPECT_EQ(unset->transform().Position(), glm::vec3(0)) << "values left at their start move it to the origin";
    EXPECT_EQ(scale->transform().LocalScale(), glm::vec3(tall_ ? 0.8f : 1.0f));
    EXPECT_EQ(engine::ui::FindRect(*label)->AnchoredPosition(), tall_ ? glm::vec2(30, -100) : glm::vec2(30, -40));
}

TEST_P(LayoutByDevice, TheCanvasScalerTakesTheReferenceResolutionOfTheScreen) {
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* scaler = canvas->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    auto* byDevice = canvas->AddComponent<CanvasScalerByDevice>();
    byDevice->canvasScaler = scaler;
    byDevice->normalRes = {1080, 1920};
    byDevice->iphoneXRes = {1080, 2340};
    Start();
    EXPECT_EQ(scaler->ReferenceResolution(), tall_ ? glm::vec2(1080, 2340) : glm::vec2(1080, 1920));
}

// Height over width is about 1.78, 2.17 and 1.33, and only the second counts as tall. The names
// use an underscore for the decimal point because GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Portrait, LayoutByDevice,
                         ::testing::Values(Shape{"Ratio9x16", 1080, 1920, false}, Shape{"Ratio9x19_5", 1080, 2340, true},
                                           Shape{"Ratio3x4", 1536, 2048, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace helper
