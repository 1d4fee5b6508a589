// A run as its handlers see it: score and combo texts, fire, death, continue, and the last chance.

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "games/skyhoop/course/hoop_kinds.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/flight/wingball_animation.h"
#include "games/skyhoop/screens/best_score_animation.h"
#include "games/skyhoop/screens/continue_page.h"
#include "games/skyhoop/screens/game_page.h"
#include "games/skyhoop/screens/menu_page.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/view/game_camera.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/my_tip_view.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

class RunTest : public SkyhoopPlay {
protected:
    // Every test here begins in endless play, with the menu closed.
    void SetUp() override {
        Enter();
        StartEndless();
    }
    // The ball passes the live hoop with that swish count, as it does on leaving the pass trigger.
    void Pass(int swish) {
        Neuron::PassHoop(swish);
        Step();
    }
};

TEST_F(RunTest, SwishSwishTouchedSwishScoresWithTheirComboTexts) {
    GamePage& screen = *GamePage::i();
    struct Expect {
        int swish, score;
        std::string text;
        int colour;  // -1: no combo text
    };
    // Each pass adds its swish count to the score: 2, then 2 + 3 = 5, then 5 + 1 = 6, then 6 + 2 =
    // 8. The touched hoop counts 1 and shows no combo text.
    const std::vector<Expect> steps{
        {2, 2, "COMBO!\nX2", 0}, {3, 5, "COMBO!\nX3", 1}, {1, 6, "", -1}, {2, 8, "COMBO!\nX2", 0}};
    for (const Expect& e : steps) {
        // Wipes the text of the pass before. A touched hoop writes none, so without this the old
        // combo would still be there.
        screen.PlayEventText("", engine::Color{});
        Pass(e.swish);
        EXPECT_EQ(Statistics().GetScore(), e.score) << e.swish;
        EXPECT_EQ(screen.ShownEventText(), e.text) << e.swish;
        // Keeps the -1 of a pass without text from being used as an index.
        if (e.colour >= 0) {
            EXPECT_EQ(screen.EventColor(), screen.xXColors[e.colour]) << e.swish;
        }
    }
    Pass(7);
    EXPECT_EQ(screen.ShownEventText(), "COMBO!\nX7");
    // The colour index is the count less two, but held at the third colour: 7 gives 2, not 5.
    EXPECT_EQ(screen.EventColor(), screen.xXColors[2]);
    EXPECT_EQ(Statistics().GetMultiplicator(), 3);
}

TEST_F(RunTest, TheThirdSwishLightsTheFireAndShakesTheCamera) {
    WingballAnimation& animation = *WingballAnimation::i();
    Pass(2);
    EXPECT_TRUE(animation.mediumSmoke->IsPlaying());
    EXPECT_EQ(animation.FireRate(), 0);
    // The third swish swaps the effects: the smoke lit by the second stops as the fire starts, and
    // the material gets the full rate without easing in.
    Pass(3);
    EXPECT_FLOAT_EQ(animation.FireRate(), 1);
    EXPECT_FLOAT_EQ(animation.Body()->GetMaterial()->GetFloat("_FireRate"), 1);
    EXPECT_GT(GameCamera::i()->Amplitude(), 0);
    EXPECT_FALSE(animation.mediumSmoke->IsPlaying());
    animation.StopFire();
    // Long enough for both the glow and the camera shake to settle.
    RunSeconds(2);
    float rate = animation.Body()->GetMaterial()->GetFloat("_FireRate");
    EXPECT_GT(rate, 0) << "the glow stops short of its target";
    // The glow eases towards zero and stops once it is within the dead band, so the material keeps
    // a small positive rate.
    EXPECT_LE(rate, WingballAnimation::kDeadBand + 0.001f);
    EXPECT_EQ(GameCamera::i()->Amplitude(), 0) << "the shake fades within half a second";
}

TEST_F(RunTest, AHoopPassedAboveThreeDissolvesAndOneAtThreeOnlyFades) {
    auto passAndWatch = [this](int swish) {
        // Taken before the pass, because afterwards the spawner's current hoop is the next one.
        IHoop* hoop = Spawner().GetCurrentHoop();
        auto* parts = dynamic_cast<HoopParts*>(hoop);
        Pass(swish);
        float most = 0;
        for (int i = 0; i < 40 && hoop->AsComponent().Enabled(); ++i) {
            // Keeps the highest rate seen. The value is read before each step, while the hoop is
            // still in play, and the limit of 40 frames ends the wait if it does not return to its
            // pool.
            most = std::max(most, parts->front->GetMaterial()->GetFloat("_DissolveRate"));
            Step();
        }
        EXPECT_FALSE(hoop->AsComponent().Enabled()) << "back in its pool after the fade";
        return most;
    };
    EXPECT_FLOAT_EQ(passAndWatch(3), 0);
    // Close to 1 is enough: the rate is seen once a frame, and the hoop may be pooled before its
    // last value is read.
    EXPECT_GT(passAndWatch(4), 0.9f);
}

TEST_F(RunTest, DeathOffersAContinueThatPlacesTheBallBeforeTheMissedHoop) {
    Crash();
    EXPECT_EQ(App::GetState(), App::State::GameOver);
    EXPECT_FALSE(Ball().Controlled());
    EXPECT_TRUE(WingballAnimation::i()->Smashed());
    // The offer appears some time after the crash, not at once.
    RunSeconds(1.2f);
    EXPECT_TRUE(ContinuePage::i()->IsVisible());
    // Read before the continue, which places the ball relative to this hoop.
    float hoopX = Spawner().GetCurrentHoop()->GetX();
    // The order matters: the video must be reported ready, and a frame must run, before the button
    // is pressed; the reward can come only after the press.
    launcher::AdsPump::Script("video-ready");
    Step();
    ASSERT_TRUE(Click("Continue"));
    launcher::AdsPump::Script("reward");
    RunSeconds(0.5f);
    EXPECT_EQ(App::GetState(), App::State::WaitForStart);
    EXPECT_EQ(Ball().transform().Position(), (glm::vec3{hoopX - Wingball::kContinueLead, 0, 0}));
    // The ball hangs still until the tap below, so the player chooses when to go on.
    EXPECT_TRUE(Ball().Frozen());
    EXPECT_FALSE(WingballAnimation::i()->Smashed());
    EXPECT_EQ(engine::Prefs::GetInt("Second Chances"), 1);
    Tap();
    EXPECT_EQ(App::GetState(), App::State::Playing);
    EXPECT_EQ(Fly(1), 1);
}

TEST_F(RunTest, WithoutAVideoTheToastShowsAndATapEndsTheRunForGood) {
    // Gives the run a score of 2, which the menu then shows both as the last score and as the new
    // best.
    Pass(2);
    Crash();
    RunSeconds(1.2f);
    launcher::AdsPump::Script("video-none");
    Step();
    ASSERT_TRUE(Click("Continue"));
    EXPECT_EQ(launcher::MyTipView::Instance()->Shown(), ContinuePage::kNoVideo);
    EXPECT_TRUE(ContinuePage::i()->IsVisible()) << "the offer waits for an answer";
    ASSERT_TRUE(Click("NoThanks"));
    // Declining leads straight to the menu, with no further wait, and the score is already stored.
    EXPECT_EQ(App::GetState(), App::State::Menu);
    EXPECT_EQ(engine::Prefs::GetInt("Last Score"), 2);
    EXPECT_TRUE(MenuPage::i()->IsVisible());
    EXPECT_EQ(TextOf("Canvas/SafeArea/Menu/MainMenu/Best"), "<color=#ff8800>NEW BEST:</color> 2");
    EXPECT_EQ(TextOf("Canvas/SafeArea/Menu/MainMenu/Last"), "LAST: 2");
}

TEST_F(RunTest, TheMissedHoopGoesToItsPoolWhenTheMenuComesBack) {
    ASSERT_EQ(Fly(2), 2);
    // The pointer is kept across the return to the menu. That works because a pooled hoop is
    // switched off, not destroyed.
    auto* missed = dynamic_cast<HoopParts*>(Spawner().GetCurrentHoop());
    ASSERT_NE(missed, nullptr);
    Crash();
    RunSeconds(1.2f);
    ASSERT_TRUE(Click("NoThanks"));
    ASSERT_EQ(App::GetState(), App::State::Menu);
    EXPECT_EQ(Spawner().GetCurrentHoop(), nullptr);
    // Switching off the pictures alone would leave something unseen to bump into, so colliders and
    // sprites are both checked.
    for (const auto& collider : missed->colliders) EXPECT_FALSE(collider->Enabled());
    for (engine::SpriteRenderer* drawn : {missed->front.get(), missed->back.get(), missed->netSprite.get()})
        EXPECT_FALSE(drawn->Enabled());
}

TEST_F(RunTest, TheNewBestBurstsPlayInTheMenusView) {
    ASSERT_EQ(Fly(3), 3);
    Crash();
    RunSeconds(1.2f);
    ASSERT_TRUE(Click("NoThanks"));
    RunSeconds(0.5f + 0.2f * 3 + 0.1f);
    engine::Camera* camera = GameCamera::i()->GetCamera();
    // Gives the check below its meaning: near the start, bursts left at a fixed place in the world
    // could be in view by chance.
    ASSERT_GT(camera->transform().Position().x, 10) << "the run ended far from the start";
    const auto& bursts = BestScoreAnimation::i()->particles;
    ASSERT_FALSE(bursts.empty());
    for (const auto& burst : bursts) {
        EXPECT_GT(burst->ParticleCount(), 0);
        glm::vec3 seen = camera->WorldToViewportPoint(burst->transform().Position());
        // Viewport coordinates run from 0 to 1 across the screen; the margin of a tenth keeps the
        // bursts clear of the edges.
        EXPECT_TRUE(seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.1f && seen.y < 0.9f)
            << seen.x << "," << seen.y;
    }
}

TEST_F(RunTest, ASecondDeathAfterAContinueEndsTheRun) {
    Crash();
    RunSeconds(1.2f);
    // Grants the continue directly, without the button and the scripted video; the tap then
    // resumes play.
    ContinuePage::VideoRW();
    Tap();
    Crash();
    // Longer than the 1.2 seconds after which a first death has its offer on screen, so the page
    // is not merely late.
    RunSeconds(1.5f);
    EXPECT_FALSE(ContinuePage::i()->IsVisible());
    RunSeconds(2.5f);
    // Nobody presses anything after the second death: the game finds its own way back to the menu.
    EXPECT_EQ(App::GetState(), App::State::Menu);
}

TEST_F(RunTest, PauseFreezesTheBallAndTheSlidersAndUnpauseFlaps) {
    Neuron::Pause();
    Step();
    EXPECT_TRUE(Ball().Frozen());
    // Taken after the frame in which the ball was found frozen, so the later comparison can be
    // exact.
    glm::vec3 at = Ball().transform().Position();
    RunSeconds(0.5f);
    EXPECT_EQ(Ball().transform().Position(), at);
    Neuron::Unpause();
    // The upward speed is there without a tap, so leaving the pause flaps by itself and the ball
    // does not drop at once.
    EXPECT_FLOAT_EQ(Ball().Body()->Velocity().y, 12);
}

TEST_F(RunTest, ANewGameAfterALongRunReturnsEveryHoopAndCountsFromZero) {
    Fly(3);
    Crash();
    RunSeconds(1.2f);
    // Ends the run in the same way as declining the offer, but without looking for the button.
    ContinuePage::i()->Abort();
    Step();
    // Summed over three kinds because the run picks them by chance, so no single pool has a
    // predictable size.
    int pooled = StaticHoop::PoolCount() + LateralHoop::PoolCount() + VerticalHoop::PoolCount();
    Neuron::NewGame(nullptr);
    EXPECT_EQ(Spawner().GetHoopsSpawned(), 1);
    EXPECT_FLOAT_EQ(Spawner().GetCurrentHoop()->GetX(), 3);
    // The new game takes a hoop for itself, yet the pools must hold no fewer than before: what was
    // left of the old course has to come back.
    EXPECT_GE(StaticHoop::PoolCount() + LateralHoop::PoolCount() + VerticalHoop::PoolCount(), pooled);
}

}  // namespace
}  // namespace skyhoop::test
