// The game's screens on the scene: the level gauge, the score pop-up, the menu, gems and their records,
// the camera's placement, the safe area and the message box.

#include "ballvornel_fixture.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/platform/haptics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/ballvornel/ball/camera_control.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/gems/crystal.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/screens/hud.h"
#include "games/ballvornel/screens/progress_gauge.h"
#include "games/ballvornel/screens/score_popup.h"
#include "games/ballvornel/screens/small_dialogs.h"
#include "games/ballvornel/services/haptic_manager.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel::test {
namespace {

// The helpers below append "/" and a child's name to this path, so the gauge's parts must stay
// direct children under these names.
constexpr const char* kGauge = "Canvas/Hud/SafeArea/ProgressGauge";

class ScreensTest : public BallVornelTest {
protected:
    // Looked up anew on each call, so no pointer to the gauge outlives a scene. The result is
    // dereferenced at once: the object has to exist when this is called.
    ProgressGauge& Gauge() const { return *Find(kGauge)->GetComponent<ProgressGauge>(); }
    engine::ui::Image& GaugeImage(const char* child) const {
        return *Find(std::string(kGauge) + "/" + child)->GetComponent<engine::ui::Image>();
    }
    std::string GaugeText(const char* child) const {
        return Find(std::string(kGauge) + "/" + child)->GetComponent<engine::ui::Text>()->GetText();
    }
    // Exact on red, green and blue, with alpha left out: two ends of a fade count as the same
    // colour although one is opaque and the other clear.
    static bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

// Both texts are compared as shown on the badges; an empty `next` stands for the last level, which
// has no follower.
struct GaugeLevelCase {
    int level;
    const char* current;
    const char* next;
};

class GaugeLevelTest : public ScreensTest, public testing::WithParamInterface<GaugeLevelCase> {};

// Setup must also empty the bar, so that a new level does not begin with the fill of the one
// before.
TEST_P(GaugeLevelTest, ShowsTheLevelAndTheNextUpTo999) {
    Gauge().Setup(GetParam().level, "Pattern3");
    EXPECT_EQ(GaugeText("Level"), GetParam().current);
    EXPECT_EQ(GaugeText("NextLevel"), GetParam().next);
    EXPECT_FLOAT_EQ(GaugeImage("FrontBar").FillAmount(), 0);
}

// 998 is the last level with a number on the next badge; one higher, the badge must be blank
// rather than read 1000.
INSTANTIATE_TEST_SUITE_P(Levels, GaugeLevelTest,
                         testing::Values(GaugeLevelCase{1, "1", "2"}, GaugeLevelCase{998, "998", "999"},
                                         GaugeLevelCase{999, "999", ""}));

TEST_F(ScreensTest, TheGaugeFillsAndLightsTheNextBadgeWhenFull) {
    Gauge().Setup(4, "Pattern3");
    EXPECT_TRUE(Same(GaugeImage("FrontBar").GetColor(), engine::Color::FromHex(0x4C247F)));
    EXPECT_TRUE(Same(GaugeImage("LeftOctagon").GetColor(), engine::Color::FromHex(0x4C247F)));
    // Three of five gives a fill of 3/5 = 0.6. The right badge must still have the colour of the
    // empty bar, since it lights only at the full count.
    Gauge().Progress(3, 5);
    EXPECT_FLOAT_EQ(GaugeImage("FrontBar").FillAmount(), 0.6f);
    EXPECT_TRUE(Same(GaugeImage("RightOctagon").GetColor(), GaugeImage("BackBar").GetColor()));
    Gauge().Progress(5, 5);
    EXPECT_FLOAT_EQ(GaugeImage("FrontBar").FillAmount(), 1);
    EXPECT_TRUE(Same(GaugeImage("RightOctagon").GetColor(), GaugeImage("FrontBar").GetColor()));
    // The same pair again changes nothing, even after a new colour.
    Gauge().SetColor("Pattern24");
    // SetColor alone is not expected to reach the right badge: it was painted at the first 5 of 5
    // and still shows 0x4C247F, the colour set up with Pattern3.
    Gauge().Progress(5, 5);
    EXPECT_TRUE(Same(GaugeImage("RightOctagon").GetColor(), engine::Color::FromHex(0x4C247F)));
}

TEST_F(ScreensTest, ASecondPopupRestartsAtFullOpacity) {
    auto* popup = Find("Canvas/Hud/SafeArea/ScorePopup")->GetComponent<GetScoreTextAnimation>();
    auto* text = popup->object().GetComponent<engine::ui::Text>();
    // A pop-up that has not been played yet counts as finished: its elapsed time starts at the
    // full duration, not at zero.
    EXPECT_EQ(popup->Elapsed(), GetScoreTextAnimation::DURATION);
    Content().hud->PlayGetScoreTextAnimation({0, 1, 0}, 1);
    EXPECT_EQ(text->GetText(), "+1");
    RunSeconds(0.5f);
    // The fade is linear over 1.5 seconds: after 0.5 the alpha is 1 - 0.5 / 1.5, about 0.667. The
    // tolerance of 0.02 leaves room for the half second not falling exactly on a frame.
    EXPECT_NEAR(text->GetColor().a, 1 - 0.5f / 1.5f, 0.02f);
    // Played while the first fade is still under way. No frame runs before the checks, so the call
    // itself must set the new text and put the alpha back to 1.
    Content().hud->PlayGetScoreTextAnimation({1, 1, 0}, 3);
    EXPECT_EQ(text->GetText(), "+3");
    EXPECT_EQ(text->GetColor().a, 1);
    // Slightly longer than the 1.5 second fade, so that the last frame surely lies past its end.
    RunSeconds(1.6f);
    EXPECT_NEAR(text->GetColor().a, 0, 1e-4f);
}

TEST_F(ScreensTest, TheShopButtonDoesNothingWithoutAnAction) {
    // Click has to succeed, so the button is there and takes the press; what is checked is that
    // neither the state nor the panel changes.
    ASSERT_TRUE(Click("btnShop"));
    EXPECT_EQ(Logic().State(), GameLogicSeparated::GameState::WaitingToStart);
    EXPECT_TRUE(IsShown("Canvas/IdleUI/MainPanel"));
    EXPECT_FALSE(IsShown("Canvas/IdleUI/btnLeft")) << "environment browsing is off";
    // The settings button does swap the panels, which shows that presses reach the menu at this
    // point and that the shop button's silence is its own.
    ASSERT_TRUE(Click("btnSetting"));
    EXPECT_FALSE(IsShown("Canvas/IdleUI/MainPanel"));
    EXPECT_TRUE(IsShown("Canvas/IdleUI/SettingPanel"));
}

TEST_F(ScreensTest, AGemIsCollectedOnlyByTheBallAndCountedOncePerTry) {
    StartPlay();
    // Gems are children of their shape, so only those of the shape the ball rests on are gathered
    // here.
    std::vector<Crystal*> gems = CurrentStage()->CurrentShape()->object().GetComponentsInChildren<Crystal>();
    ASSERT_FALSE(gems.empty());
    EXPECT_EQ(gems[0]->ShapeIndex(), 0);
    EXPECT_EQ(gems[0]->MaterialType(), "Pattern0");
    glm::vec3 at = gems[0]->transform().Position();
    engine::Object* stranger = engine::Object::Create("Stranger");
    stranger->transform().SetPosition(at + glm::vec3(0, 3, 0));
    stranger->AddComponent<engine::Body>();
    stranger->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    RunSeconds(0.3f);
    engine::Ref<Crystal> gem(gems[0]);
    EXPECT_TRUE(gem.get()) << "touched by something that is not the ball";
    engine::Destroy(stranger);
    // Empties the record of earlier pulses, such as those of the start, so that front() below is
    // the first pulse of the pickup.
    engine::Haptics::ClearRecorded();
    auto* ball = Content().playerControl->object().GetComponent<engine::Body>();
    // The body is moved, not the transform, so the physics sees the ball at the gem's place. The
    // two frames give the contact time to be reported and the gem time to go.
    ball->SetPosition(at);
    Step(2);
    // The Ref turns null when the gem is destroyed. The raw pointer gems[0] cannot tell that and
    // must not be used from here on.
    EXPECT_FALSE(gem.get());
    EXPECT_EQ(UserDataUtil::GetTempCrystalNum(), 1);
    EXPECT_TRUE(UserDataUtil::HasGotCrystal(1, 0));
    EXPECT_EQ(Find("Canvas/Hud/SafeArea/Crystal/Text")->GetComponent<engine::ui::Text>()->GetText(), "1");
    ASSERT_FALSE(engine::Haptics::Recorded().empty());
    EXPECT_EQ(engine::Haptics::Recorded().front().kind, engine::HapticKind::Medium);
    // Another gem of the same shape adds nothing to the record of that shape.
    if (gems.size() > 1) {
        // The count is kept per shape, not per gem: with a second gem of shape 0 it stays at 1.
        // The guard above is needed because a shape may hold a single gem.
        ball->SetPosition(gems[1]->transform().Position());
        Step(2);
        EXPECT_EQ(UserDataUtil::GetTempCrystalNum(), 1);
    }
}

TEST_F(ScreensTest, PulsesWithoutAManagerAreDropped) {
    // The frame after Destroy lets the removal take effect before Play is called. Play is static,
    // so callers can reach it with no manager in the scene, and must then get silence instead of a
    // crash.
    engine::Destroy(&HapticManager::Instance()->object());
    Step();
    engine::Haptics::ClearRecorded();
    HapticManager::Play(HapticManager::Type::Heavy);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
}

TEST_F(ScreensTest, TheFirstSingletonObjectOutlivesALoadAndALaterCopyVanishes) {
    engine::Ref<engine::Object> first(engine::Object::Create("Keeper"));
    first->AddComponent<SingletonObject>();
    engine::SceneManager::ReloadActiveScene();
    // Two frames let the reload finish. The object has to come through it in the persistent scene,
    // which a load does not empty.
    Step(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->scene(), &rt_.PersistentScene());
    // The same name and component as the survivor. One frame is enough for the newcomer to go, and
    // it must be the newcomer: the first object may be held by others.
    engine::Ref<engine::Object> copy(engine::Object::Create("Keeper"));
    copy->AddComponent<SingletonObject>();
    Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(first);
}

// A negative share means the camera stands further from the ball than its start position: -0.22 is
// back by 22 percent of the start position's length.
struct AspectCase {
    const char* name;
    glm::ivec2 screen;
    float shiftShare;  // forward share of the start distance
};

class CameraPlacementTest : public BallVornelTest, public testing::WithParamInterface<AspectCase> {
protected:
    // The test framework sets the parameter before it constructs the fixture, so GetParam() can
    // already be used here to hand the screen size to the base.
    CameraPlacementTest() : BallVornelTest(0, 0, GetParam().screen) {}
};

TEST_P(CameraPlacementTest, KeepsTheWholeReferenceScreenAtTheOrigin) {
    auto* camera = Content().camaraControl.get();
    glm::vec3 start = camera->INIT_POS_PORTRAIT;
    glm::vec3 ball = BallPosition();
    glm::vec3 placed = ball + camera->Offset();
    glm::vec3 towardBall = glm::normalize(ball - start);
    // The dot product keeps only the movement along the line from the start position to the ball;
    // a sideways shift would not show. With a start length of 10, the tall phone's camera must be
    // 2.2 further back, give or take 0.1.
    EXPECT_NEAR(glm::dot(placed - start, towardBall) / glm::length(start), GetParam().shiftShare, 0.01f);
}

// The share follows from the aspect: 1080/1920 is 0.5625 and 1125/2436 about 0.462, a ratio of
// 1.218, so the narrower screen needs about 0.22 more distance. The tablet is wider than the
// reference and stays where it is.
INSTANTIATE_TEST_SUITE_P(Screens, CameraPlacementTest,
                         testing::Values(AspectCase{"Phone", {1080, 1920}, 0.0f},
                                         AspectCase{"TallPhone", {1125, 2436}, -0.22f},
                                         AspectCase{"Tablet", {1536, 2048}, 0.0f}),
                         [](const testing::TestParamInfo<AspectCase>& info) { return info.param.name; });

TEST_F(ScreensTest, TheSafeAreaFitsOnTheFirstFrameAndAfterAChange) {
    auto* rect = Find("Canvas/Hud/SafeArea")->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 1));
    // Anchors are shares of the screen height of 960: the bottom is 48 / 960 = 0.05 and the top
    // (48 + 864) / 960 = 0.95. One frame must be enough to pick up the change.
    engine::Screen::SetSafeArea({0, 48, 540, 864});
    Step();
    EXPECT_NEAR(rect->AnchorMin().y, 0.05f, 1e-5f);
    EXPECT_NEAR(rect->AnchorMax().y, 0.95f, 1e-5f);
}

TEST_F(ScreensTest, TheBackKeyClosesOnlyAShowingMessageBox) {
    engine::Object* box = engine::Object::Create("Message");
    // The dialog is given the tree it works on: a child Window holding a child Text. It is built
    // before the component is added, so the parts are there when the dialog first runs.
    engine::Object* window = engine::Object::Create("Window", box);
    engine::Object::Create("Text", window)->AddComponent<engine::ui::Text>();
    auto* dialog = box->AddComponent<MessageDialog>();
    Step();
    EXPECT_FALSE(dialog->IsShowing());
    // Escape while the box is hidden must not bring it up. Press and release each get a frame, so
    // that the later press counts as a new one.
    engine::Input::PushKey("Escape", true);
    Step();
    engine::Input::PushKey("Escape", false);
    Step();
    EXPECT_FALSE(box->ActiveSelf());
    dialog->Show("Hello");
    EXPECT_EQ(window->transform().Find("Text")->object().GetComponent<engine::ui::Text>()->GetText(),
              "Hello");
    EXPECT_TRUE(dialog->IsShowing());
    engine::Input::PushKey("Escape", true);
    Step();
    // No frame runs after this release, so the checks below show that the box closes on the press.
    engine::Input::PushKey("Escape", false);
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_FALSE(box->ActiveSelf());
}

}  // namespace
}  // namespace ballvornel::test

namespace ballvornel::test {
namespace {

TEST_F(ScreensTest, AGemBurstFadesOutInTheLevelColour) {
    std::vector<Crystal*> gems =
        CurrentStage()->CurrentShape()->object().GetComponentsInChildren<Crystal>(true);
    ASSERT_FALSE(gems.empty());
    // Sets the gem up again with another pattern before the burst is made, because the burst takes
    // its colour from the gem's current pattern.
    gems[0]->Setup(0, "Pattern8");
    engine::ParticleSystem* burst = gems[0]->CreateParticle();
    ASSERT_NE(burst, nullptr);
    ASSERT_TRUE(burst->ColorOverLifetime().enabled);
    const engine::Gradient& g = burst->ColorOverLifetime().color.gradientMax;
    // The two ends of the particles' life. The colour is the same at both and only the alpha goes
    // from 1 to 0, so a burst fades without changing its hue.
    engine::Color start = g.Evaluate(0), end = g.Evaluate(1);
    EXPECT_TRUE(Same(start, engine::Color::FromHex(0x264BC8)));
    EXPECT_TRUE(Same(end, engine::Color::FromHex(0x264BC8)));
    EXPECT_FLOAT_EQ(start.a, 1);
    EXPECT_FLOAT_EQ(end.a, 0);
}

TEST_F(ScreensTest, AFingerPutDownAndLiftedTurnsNothingAndAPauseOnlyTracks) {
    StartPlay();
    engine::Transform& shape = CurrentStage()->CurrentShape()->transform();
    glm::quat before = shape.Rotation();
    engine::Input::PushTouch(0, engine::TouchAction::Down, 270, 480);
    Step();
    engine::Input::PushTouch(0, engine::TouchAction::Up, 270, 480);
    Step(3);
    // Compared exactly, with no tolerance: a touch that never moves must not add even a tiny
    // rotation.
    EXPECT_EQ(shape.Rotation(), before);
    Content().inputManager->Pause();
    engine::Input::PushTouch(0, engine::TouchAction::Down, 270, 480);
    Step();
    // A drag of 200 pixels during the pause. It must turn nothing and leave the last value at
    // zero, yet its end point has to be remembered for the moment play resumes.
    engine::Input::PushTouch(0, engine::TouchAction::Move, 470, 480);
    Step();
    EXPECT_EQ(shape.Rotation(), before);
    EXPECT_EQ(Content().inputManager->LastValue(), glm::vec3(0));
    Content().inputManager->Resume();
    // From 470 to 480, giving 10 * 0.1 * 0.005 = 0.005. Measured from the touch-down at 270 it
    // would be 0.105, and the shape would jump on resuming.
    engine::Input::PushTouch(0, engine::TouchAction::Move, 480, 480);
    Step();
    // Only the 10 pixels since the last position seen while paused count.
    EXPECT_NEAR(Content().inputManager->LastValue().x, 10 * 0.1f * 0.005f, 1e-6f);
    EXPECT_NE(shape.Rotation(), before);
}

}  // namespace
}  // namespace ballvornel::test
