/*
 * Pushes keys and mouse moves into the engine, advances a frame and checks what the input manager
 * answers for a named button or axis. A query goes from the manager through its active schemes to
 * the list with that name, and from there to the mappings that read the key or axis. Schemes are
 * switched on and off by name in process-wide state, which may happen before a manager exists.
 * Some tests ask a scheme or a mapping directly, to check dead zones, repeats and duplicate names
 * on their own. The last test covers input layers, which need none of this wiring.
 */
#include <gtest/gtest.h>

#include "engine/platform/device_info.h"
#include "engine/time/time.h"
#include "input_mapping_fixture.h"
#include "toolkit/buttonkit/input/input_button_mapping_axis.h"
#include "toolkit/buttonkit/input/input_button_mapping_button.h"
#include "toolkit/buttonkit/input/input_button_mapping_key_code.h"
#include "toolkit/buttonkit/input/input_layer.h"
#include "toolkit/buttonkit/input/input_mapping_scheme_selector.h"

namespace ButtonKit::test {
namespace {

using engine::LogLevel;

// Builders for the two kinds of mapping used most here. Both fill in the fields while the object
// is still inactive, so its creation hook sees the final settings.
class KeysAndAxesTest : public InputMappingTest {
protected:
    // The delay is in seconds of real time and matters only when repeat is on.
    InputButtonMapping* Key(const std::string& key, bool repeat = false, float repeatDelay = 0.01f) {
        return Mapping<InputButtonMapping_KeyCode>([&](InputButtonMapping_KeyCode& m) {
            m.keyCode = key;
            m.repeat = repeat;
            m.repeatDelay = repeatDelay;
        });
    }
    InputButtonMapping_Axis* Axis(const std::string& axis, EAxisDirection direction, float deadZone = 0,
                                  const std::vector<std::string>& concurrent = {}) {
        return Mapping<InputButtonMapping_Axis>([&](InputButtonMapping_Axis& m) {
            m.axisName = axis;
            m.axisDirection = direction;
            m.deadZone = deadZone;
            // Only the name is given. The margin by which a concurrent axis must be larger stays
            // at its default.
            for (const std::string& c : concurrent) m.concurentialAxes.push_back({c});
        });
    }
};

TEST_F(KeysAndAxesTest, ActiveSchemesAnswerForTheirNamesAndOthersAreIgnored) {
    auto* keyboard = Scheme("Keyboard", {List("Jump", {Key("Space")}), List("Fire", {Key("X")})});
    auto* pad = Scheme("Pad", {List("Jump", {Mapping<InputButtonMapping_Button>(
                                                 [](InputButtonMapping_Button& m) { m.buttonName = "Submit"; })})});
    // Switched on before the manager exists: the manager has to pick it up when it is created.
    InputManager::ActivateScheme("Keyboard", true);
    Manager({keyboard, pad});
    EXPECT_EQ(InputManager::Instance()->CurrentInputMappingSchemes().size(), 1u);

    Press("Space", true);
    EXPECT_TRUE(InputManager::GetButtonDown("Jump"));
    EXPECT_TRUE(InputManager::GetButton("Jump"));
    EXPECT_FALSE(InputManager::GetButton("Fire"));
    // An unknown name counts as not pressed.
    EXPECT_FALSE(InputManager::GetButton("No such name"));
    rt_.Step(0.02f);
    EXPECT_FALSE(InputManager::GetButtonDown("Jump")) << "down only in the frame the key went down";
    EXPECT_TRUE(InputManager::GetButton("Jump"));
    Press("Space", false);

    // The pad's "Submit" button answers to this key. It stays held, so switching the scheme on
    // below is enough to make "Jump" true, without another frame.
    Press("Return", true);
    EXPECT_FALSE(InputManager::GetButton("Jump")) << "the pad's scheme is off";
    InputManager::ActivateScheme("Pad", true);
    EXPECT_TRUE(InputManager::GetButton("Jump"));
    InputManager::ActivateScheme("No such scheme", true);
    // Keyboard and Pad. The unknown name adds no entry to the current schemes.
    EXPECT_EQ(InputManager::Instance()->CurrentInputMappingSchemes().size(), 2u);
}

TEST_F(KeysAndAxesTest, ASchemeActivatedTwiceAndDeactivatedOnceIsOff) {
    auto* keyboard = Scheme("Keyboard", {List("Jump", {Key("Space")})});
    Manager({keyboard});
    InputManager::ActivateScheme("Keyboard", true);
    // Activation is a switch and not a counter: the repeat adds no second entry, and one
    // deactivation undoes both calls.
    InputManager::ActivateScheme("Keyboard", true);
    EXPECT_EQ(InputManager::Instance()->CurrentInputMappingSchemes().size(), 1u);
    InputManager::ActivateScheme("Keyboard", false);
    Press("Space", true);
    EXPECT_FALSE(InputManager::GetButton("Jump"));
    EXPECT_TRUE(InputManager::Instance()->CurrentInputMappingSchemes().empty());
}

TEST_F(KeysAndAxesTest, WithoutAManagerNothingIsDownAndASecondManagerGoes) {
    auto* keyboard = Scheme("Keyboard", {List("Jump", {Key("Space")})});
    InputManager::ActivateScheme("Keyboard", true);
    Press("Space", true);
    // The scheme is on and its key is held, so the missing manager is the only reason for the
    // negative answers.
    EXPECT_FALSE(InputManager::GetButtonDown("Jump"));
    EXPECT_FALSE(InputManager::GetButton("Jump"));
    EXPECT_EQ(InputManager::GetAxisValue("Jump"), 0.0f);

    InputManager* first = Manager({keyboard});
    // The warning comes at once, but the object of the second manager is gone only after the next
    // frame.
    Manager({}, "Second");
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "A singleton can only be instantiated once!"));
    rt_.Step(0.02f);
    EXPECT_EQ(engine::FindObject("Second"), nullptr);
    EXPECT_EQ(InputManager::Instance(), first);
    // Space has been held since before the first manager was made, so this also shows that the
    // second one took nothing from it.
    EXPECT_TRUE(InputManager::GetButton("Jump"));
}

TEST_F(KeysAndAxesTest, SelectorsThatRanBeforeTheManagerHaveTheirSchemesOnOnceItComes) {
    // Must be set before the selectors are activated below, because they compare their lists with
    // the current platform at that point.
    engine::DeviceInfo::SetPlatform("Phone");
    struct Case {
        std::vector<std::string> platforms;
        bool invert;
        bool selected;
    };
    // The last field is the expected outcome on "Phone". A list without "Phone" selects nothing
    // unless inverted, so {"Desktop"} inverted is on and {"Phone"} inverted is off. An empty list
    // matches no platform.
    const std::vector<Case> cases{
        {{"Desktop", "Phone"}, false, true},
        {{"Desktop"}, false, false},
        {{"Desktop"}, true, true},
        {{"Phone"}, true, false},
        {{}, false, false},
    };
    std::vector<InputMappingScheme*> schemes;
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string name = "Scheme" + std::to_string(i);
        // The schemes all answer for "Jump" but each with its own key, A for case 0, B for case 1
        // and so on, so a key press shows whether that one scheme is on.
        schemes.push_back(Scheme(name, {List("Jump", {Key(std::string(1, static_cast<char>('A' + i)))})}));
        engine::Object* o = engine::Object::Create(name);  // a selector on an object of the same name
        o->SetActive(false);
        auto* selector = o->AddComponent<InputMappingSchemeSelector_ByRuntimePlatform>();
        selector->runtimePlatforms = cases[i].platforms;
        selector->invert = cases[i].invert;
        // The selector decides here, on activation, with its platforms and invert flag already in
        // place.
        o->SetActive(true);
    }
    schemeNames_.push_back("Always");
    // Created before the scheme of that name: the selector needs only the name, not the scheme
    // itself.
    engine::Object::Create("Always")->AddComponent<InputMappingSchemeSelector_Always>();
    schemes.push_back(Scheme("Always", {List("Jump", {Key("Z")})}));
    // The platform is put back before the manager appears. The expected results hold only if the
    // selectors' earlier decisions were kept and are not made again.
    engine::DeviceInfo::ResetToDefaults();

    Manager(schemes);
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string key(1, static_cast<char>('A' + i));
        Press(key.c_str(), true);
        EXPECT_EQ(InputManager::GetButton("Jump"), cases[i].selected) << "case " << i;
        // Released before the next case, or a key still held would make "Jump" true there as well.
        Press(key.c_str(), false);
    }
    Press("Z", true);
    EXPECT_TRUE(InputManager::GetButton("Jump"));
}

TEST_F(KeysAndAxesTest, AnAxisGivesTheValueOfGreatestMagnitudeAcrossMappingsAndSchemes) {
    auto* a = Scheme("A", {List("Move", {Axis("AxisX", EAxisDirection::Positive),
                                         Axis("AxisY", EAxisDirection::Positive)})});
    // Reads the same axis as a mapping of scheme A but in the other direction, and stays off until
    // the second half of the test.
    auto* b = Scheme("B", {List("Move", {Axis("AxisY", EAxisDirection::Negative)})});
    InputManager::ActivateScheme("A", true);
    Manager({a, b});
    // AxisX reads 0.3 and AxisY -0.8. The larger magnitude wins with its sign, although the
    // mapping asks for the positive direction.
    MoveMouse(30, -80);
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), -0.8f) << "direction and dead zone do not apply";
    // AxisX reads -0.5 and AxisY 0.5, equal in magnitude, so the mapping listed first gives the
    // value.
    MoveMouse(-50, 50);
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), -0.5f) << "a tie keeps the earlier mapping";

    InputManager::ActivateScheme("A", false);
    InputManager::ActivateScheme("B", true);
    // Only scheme B is on now. Its mapping is for the negative direction, yet the positive 0.2
    // comes through.
    MoveMouse(0, 20);
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), 0.2f);
    EXPECT_EQ(InputManager::GetAxisValue("Nothing"), 0.0f);
}

TEST_F(KeysAndAxesTest, AnAxisButtonLeansPastItsDeadZoneUnlessAConcurrentAxisWins) {
    struct Case {
        float x, y;  // hundredths: AxisX is the mapped axis, AxisY the concurrent one
        EAxisDirection direction;
        // held is the expected button state and value the expected axis reading. They can differ:
        // short of the dead zone or in the wrong direction the button is up, but the value is
        // still reported.
        bool held;
        float value;
    };
    // The concurrent axis is compared by magnitude. At 0.25 against 0.40 it leads by 0.15, so the
    // button is up and the value drops to 0; at 0.25 against 0.30 it leads by only 0.05 and the
    // mapped axis stands.
    const std::vector<Case> cases{
        {25, 0, EAxisDirection::Positive, true, 0.25f},
        {20, 0, EAxisDirection::Positive, false, 0.2f},   // at the dead zone: not past it
        {-25, 0, EAxisDirection::Positive, false, -0.25f},
        {-25, 0, EAxisDirection::Negative, true, -0.25f},
        {20, 0, EAxisDirection::Negative, false, 0.2f},
        {25, 40, EAxisDirection::Positive, false, 0.0f},  // the other axis is larger by 0.15
        {25, 30, EAxisDirection::Positive, true, 0.25f},  // larger by 0.05: within the threshold
        {-25, -40, EAxisDirection::Negative, false, 0.0f},
    };
    for (const Case& c : cases) {
        auto* mapping = Axis("AxisX", c.direction, 0.2f, {"AxisY"});
        MoveMouse(c.x, c.y);
        EXPECT_EQ(mapping->GetButton(), c.held) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(mapping->GetAxisValue(), c.value) << c.x << ", " << c.y;
        engine::Destroy(&mapping->object());
    }
}

TEST_F(KeysAndAxesTest, AnAxisButtonIsDownInTheFrameItCrossesTheDeadZone) {
    auto* mapping = Axis("AxisX", EAxisDirection::Positive, 0.2f);
    std::vector<bool> downs;
    // AxisX reads this frame's movement: 0.3, then 0.3 again, then nothing, then 0.3.
    for (float x : {30.0f, 60.0f, 60.0f, 90.0f}) {
        // The arguments are positions and not distances: going from 30 to 60 is another 30 pixels,
        // so the axis reads 0.3 again, while staying at 60 gives 0.
        engine::Input::PushMouseMove(x, 0);
        rt_.Step(0.02f);
        downs.push_back(mapping->GetButtonDown());
    }
    // The second frame is still past the dead zone, so it is no new crossing. The third falls back
    // to 0, which lets the fourth count as down again.
    EXPECT_EQ(downs, (std::vector<bool>{true, false, false, true}));
}

TEST_F(KeysAndAxesTest, AHeldKeyRepeatsItsDownOnRealTimeEvenWhileTheGameIsPaused) {
    auto* repeating = Key("Space", true, 0.5f);
    // Reads the same key without repeat, to show that the extra downs come from the setting and
    // not from the key events.
    auto* plain = Key("Space");
    // With game time stopped, a delay measured in scaled time would never run out.
    engine::Time::SetTimeScale(0);
    std::vector<bool> repeats, plainDowns;
    engine::Input::PushKey("Space", true);
    // The key event queued above arrives in the first frame. Each frame adds 0.25 s, so the delay
    // of 0.5 s runs out every second frame.
    for (int frame = 0; frame < 6; ++frame) {
        rt_.Step(0.25f);
        repeats.push_back(repeating->GetButtonDown());
        plainDowns.push_back(plain->GetButtonDown());
    }
    // The scale is global, so it is restored before going on.
    engine::Time::SetTimeScale(1);
    // Down, then again every 0.5 s of held real time.
    EXPECT_EQ(repeats, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(plainDowns, (std::vector<bool>{true, false, false, false, false, false}));

    // A release starts the delay over: the next repeat comes 0.5 s into the new press.
    Press("Space", false, 0.25f);
    Press("Space", true, 0.25f);
    rt_.Step(0.25f);
    EXPECT_TRUE(repeating->GetButtonDown());
    rt_.Step(0.25f);
    EXPECT_FALSE(repeating->GetButtonDown());
}

TEST_F(KeysAndAxesTest, ASecondListOfOneNameIsAnErrorAndTheFirstAnswers) {
    auto* scheme = Scheme("Keyboard", {List("Jump", {Key("Space")}), List("Jump", {Key("X")})});
    // The clash is reported while the scheme is being set up, before any button is asked for.
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Jump"));
    Press("X", true);
    // X belongs to the second "Jump" list, which is not consulted. Both lists are complete, so
    // only their order decides.
    EXPECT_FALSE(scheme->GetButton("Jump"));
    Press("Space", true);
    EXPECT_TRUE(scheme->GetButton("Jump"));
}

// Uses a plain test without the fixture, since the layer calls are static and need no objects or
// frames.
TEST(InputLayerTest, ALayerIsActiveUntilSwitchedOff) {
    EXPECT_TRUE(InputLayer::IsActive("Menu"));
    InputLayer::Activate("Menu", false);
    // Repeating the call must not stack: a single activation below switches the layer on again.
    InputLayer::Activate("Menu", false);
    EXPECT_FALSE(InputLayer::IsActive("Menu"));
    // A layer never mentioned before is active, and switching off another one does not affect it.
    EXPECT_TRUE(InputLayer::IsActive("Play"));
    // Also leaves the layer as it was found, since its state is static and would outlast this
    // test.
    InputLayer::Activate("Menu", true);
    EXPECT_TRUE(InputLayer::IsActive("Menu"));
}

}  // namespace
}  // namespace ButtonKit::test
