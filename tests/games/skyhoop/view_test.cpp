// The view and the ball's look: camera fitting and glide, background tiles, the fading sprite, the
// wings, bounce sounds and the fever's colours.

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/effects/effects.h"
#include "games/skyhoop/flight/fever.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/flight/wingball_animation.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/view/background_scroller.h"
#include "games/skyhoop/view/fading_sprite.h"
#include "games/skyhoop/view/game_camera.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

// Every test here begins with the game already entered, and the tests start their own runs from
// there.
class ViewTest : public SkyhoopPlay {
protected:
    void SetUp() override { Enter(); }
};

// A banner shrinks the usable height: at 480x800 with a banner of 50, the size is 800 * 9.7 / 750,
// about 10.35. Without one, 1080x1920 gives 10, and the taller 1080x2340 grows by the square root
// of its ratio to 16:9, to about 11.04.
TEST_F(ViewTest, TheViewLeavesRoomForTheBannerAndWidensOnlyTallScreens) {
    struct Case {
        int w, h;
        float dpi, banner, size;
    };
    const std::vector<Case> cases{
        {480, 800, 160, 50, 800 * 9.7f / 750},
        {1080, 1920, 160, 0, 10},
        {1080, 2340, 160, 0, 10 * std::sqrt((2340.0f / 1080) / 1.7777778f)},
    };
    GameCamera& camera = *GameCamera::i();
    for (const Case& c : cases) {
        engine::Screen::SetWindowSize(c.w, c.h);
        camera.SyncBanner(c.banner);
        EXPECT_NEAR(camera.GetCamera()->OrthographicSize(), c.size, 1e-3f) << c.w << "x" << c.h;
        // The offset is negative exactly when there is a banner to make room for.
        EXPECT_EQ(camera.Offset() < 0, c.banner > 0);
    }
}

// The glide slows at a constant rate, so it lasts v / DECELERATION seconds and covers v * v / (2 *
// DECELERATION). The distance is allowed 0.15 of slack because the motion is summed frame by
// frame.
TEST_F(ViewTest, AfterAGameOverTheCameraGlidesToRest) {
    StartEndless();
    ASSERT_EQ(Fly(1), 1);
    Neuron::GameOver(GameOverType::CanContinue);
    GameCamera& camera = *GameCamera::i();
    float v = camera.FinalVelocity();
    EXPECT_GT(v, 3.5f);
    float start = camera.transform().Position().x;
    // The extra half second runs past the computed end, so a camera that failed to stop there
    // would show up in the distance.
    RunSeconds(v / GameCamera::DECELERATION + 0.5f);
    EXPECT_FLOAT_EQ(camera.FinalVelocity(), 0);
    EXPECT_NEAR(camera.transform().Position().x - start, v * v / (2 * GameCamera::DECELERATION), 0.15f);
    // The second game over comes in the same frame as the new game, so no speed from the earlier
    // run may leak into it.
    Neuron::NewGame(nullptr);
    Neuron::GameOver(GameOverType::CanContinue);
    EXPECT_FLOAT_EQ(camera.FinalVelocity(), 0) << "no frame of play, no glide";
}

// A tile that the camera has left behind jumps 32 units ahead instead of a new one being made, and
// jumps back when the camera returns.
TEST_F(ViewTest, BackgroundTilesLeapfrogTheCamera) {
    BackgroundScroller& scroller = *BackgroundScroller::i();
    Neuron::NewGame(nullptr);
    // The pointer is kept because the row changes order: the tile at index 0 is found at index 1
    // after its jump.
    engine::SpriteRenderer* left = scroller.Lower()[0].get();
    EXPECT_FLOAT_EQ(left->transform().Position().x, 0);
    EXPECT_FLOAT_EQ(scroller.Upper()[0]->transform().Position().x, -8);
    GameCamera::i()->transform().SetPosition({17, 0, -10});
    Step();
    EXPECT_FLOAT_EQ(left->transform().Position().x, 32);
    EXPECT_EQ(scroller.Lower()[1].get(), left);
    GameCamera::i()->transform().SetPosition({0, 0, -10});
    Step();
    EXPECT_FLOAT_EQ(left->transform().Position().x, 0);
}

// The sprite is opaque during play and starts to fade once the menu is back, 0.2 s after the final
// game over at the latest. Another 1.1 s is enough for the fade to finish.
TEST_F(ViewTest, TheFadingSpriteIsGoneASecondAfterTheMenuReturns) {
    auto* fading = engine::FindObjectOfType<FadingSprite>();
    auto* sprite = fading->object().GetComponent<engine::SpriteRenderer>();
    StartEndless();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1);
    Neuron::GameOver(GameOverType::Fail);
    RunSeconds(0.2f);
    ASSERT_EQ(App::GetState(), App::State::Menu);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0);
    EXPECT_FALSE(fading->Fading());
}

// Breaking detaches the wings from the ball, so they fly on their own with no parent. A continue
// has to attach them again and clear the smashed state, or the next crash could not break them.
TEST_F(ViewTest, WingsBreakOnceAGameAndAContinuePutsThemBack) {
    StartEndless();
    WingballAnimation& animation = *WingballAnimation::i();
    Crash();
    ASSERT_TRUE(animation.Smashed());
    glm::vec2 first = animation.LeftWingVelocity();
    EXPECT_GT(first.y, 0) << "below the line the wings fly up";
    EXPECT_EQ(animation.leftWing->transform().Parent(), nullptr);
    // A second smash in the same game must not launch the wings again, so their velocity is
    // unchanged.
    animation.Smash();
    EXPECT_EQ(animation.LeftWingVelocity().x, first.x);
    Neuron::Continue();
    EXPECT_FALSE(animation.Smashed());
    EXPECT_EQ(animation.leftWing->transform().Parent(), &Ball().transform());
}

// The challenge's invisible flag turns off the body's renderer and has to hold through a continue.
// The next endless game must turn the body on again, since the same ball is used.
TEST_F(ViewTest, TheInvisibleBallHidesItsBodyButNotItsWings) {
    auto* c = engine::Object::Create("96")->AddComponent<Challenge>();
    c->invisible = true;
    c->AddHoop({});
    Neuron::NewGame(c);
    EXPECT_FALSE(WingballAnimation::i()->Body()->Enabled());
    EXPECT_TRUE(WingballAnimation::i()->leftWingRenderer->Enabled());
    Neuron::GameOver(GameOverType::CanContinue);
    Neuron::Continue();
    EXPECT_FALSE(WingballAnimation::i()->Body()->Enabled());
    Neuron::GameOver(GameOverType::Fail);
    RunSeconds(2.5f);
    Neuron::NewGame(nullptr);
    EXPECT_TRUE(WingballAnimation::i()->Body()->Enabled());
}

// The expected volumes fit (speed - 1.5) / 20: 11.5 gives 0.5, 21.5 gives 1 and 1.5 gives 0.
TEST_F(ViewTest, BounceVolumeFollowsTheImpactAndRepeatsAreDropped) {
    StartEndless();
    Wingball& ball = Ball();
    engine::ContactPoint2D point{{0, 0}, {0, 1}, 0};
    engine::Collision2D contact;
    // The span only refers to the local point, which therefore has to outlive every use of the
    // contact.
    contact.contacts = std::span<const engine::ContactPoint2D>(&point, 1);
    // A physics step records the approach velocity; a frame without one keeps it.
    auto bounceAt = [&](float speed) {
        ball.Body()->SetVelocity({0, -speed});
        rt_.Step(engine::Time::FixedDeltaTime());
        ball.PlayBounce(contact);
        // This is the volume of the last bounce that played, so a dropped bounce shows as the
        // previous value.
        return ball.LastBounceVolume();
    };
    EXPECT_FLOAT_EQ(bounceAt(11.5f), 0.5f);
    RunSeconds(0.05f);
    EXPECT_FLOAT_EQ(bounceAt(21.5f), 0.5f) << "within 0.1 s nothing plays";
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(bounceAt(21.5f), 1) << "after 0.1 s the next one plays at its own impact";
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(bounceAt(1.5f), 0) << "a touch as soft as 1.5 is silent";
}

// The core takes the given colour whole, the sparks at 0.8 of it and the smoke at 0.2, while core
// and smoke keep their own alpha. The clear colour does not paint anything transparent but brings
// back the colours read at the start.
TEST_F(ViewTest, TheFeverTakesAColourAndTheZeroColourRestoresTheScenes) {
    Fever& fever = *Fever::i();
    engine::Color core = StartColor(*fever.Core()), smoke = StartColor(*fever.Smoke());
    fever.SetColor({1, 0, 0, 1});
    EXPECT_EQ(StartColor(*fever.Core()), (engine::Color{1, 0, 0, core.a}));
    EXPECT_EQ(StartColor(*fever.Sparks()).r, 0.8f);
    EXPECT_EQ(StartColor(*fever.Smoke()), (engine::Color{0.2f, 0, 0, smoke.a}));
    fever.SetColor(engine::Color::Clear());
    EXPECT_EQ(StartColor(*fever.Core()), core);
    EXPECT_EQ(StartColor(*fever.Smoke()), smoke);
}

}  // namespace
}  // namespace skyhoop::test
