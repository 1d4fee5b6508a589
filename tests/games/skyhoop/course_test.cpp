// Challenge courses in play: placement, live physics, the swish condition, winning and the view.

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/course/finish_line.h"
#include "games/skyhoop/course/hoop_kinds.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/screens/game_page.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/view/game_camera.h"
#include "games/skyhoop/view/pixelization.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

// Plays challenge courses inside the entered game and checks how spawner, finish line, physics,
// camera and ball respond. Custom builds a challenge with chosen hoops, and Neuron's calls then
// drive the run: NewGame places the course, a tap starts the flight, and PassHoop, GameOver and
// Continue move it along. Several tests call these directly instead of flying, so that an exact
// sequence of passes can be given. Time scale, gravity and the mirror view are global, and the
// tests watch that they are set and restored.
class CourseTest : public SkyhoopPlay {
protected:
    void SetUp() override { Enter(); }
    // A challenge of our own, registered beside the shipped ones.
    Challenge& Custom(std::vector<AbstractHoop> hoops) {
        // The object's number makes it "Challenge 99", clear of the low numbers the shipped
        // buttons use, and the own save key keeps its progress apart from theirs.
        engine::Object* o = engine::Object::Create("99");
        auto* c = o->AddComponent<Challenge>();
        c->saveID = "Challenge custom";
        for (auto& h : hoops) c->AddHoop(h);
        return *c;
    }
    static AbstractHoop Hoop(const std::string& type, float height = 0) {
        AbstractHoop h;
        h.type = type;
        h.height = height;
        return h;
    }
    // NewGame alone only lays out the course. The step lets the game settle into the new state
    // before the tap that starts play.
    void Begin(Challenge& c) {
        Neuron::NewGame(&c);
        Step();
        Tap();
    }
    // Reports a pass without moving the ball through a hoop; the step lets the frame's updates run
    // before the next check.
    void Pass(int swish) {
        Neuron::PassHoop(swish);
        Step();
    }
};

TEST_F(CourseTest, ACoursePlacesItsHoopsAndTheFinishLineBehindThem) {
    Challenge& c = Custom({Hoop("static", 1), Hoop("moving"), Hoop("lateral", -2)});
    Neuron::NewGame(&c);
    const auto& placed = Spawner().Hoops();
    // Three entries give two placed hoops. The static one stands at 3 and the lateral one at 21;
    // the "moving" entry places none but still takes up its stretch of the course.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NE(dynamic_cast<StaticHoop*>(placed[0].get()), nullptr);
    EXPECT_FLOAT_EQ(placed[0]->GetX(), 3);
    EXPECT_FLOAT_EQ(placed[0]->AsComponent().transform().Position().y, 1);
    EXPECT_NE(dynamic_cast<LateralHoop*>(placed[1].get()), nullptr);
    EXPECT_FLOAT_EQ(placed[1]->GetX(), 21);
    EXPECT_EQ(Spawner().GetCurrentHoop(), placed[0].get());
    // The finish line stands the default 9 beyond the last hoop: 21 + 9 = 30.
    EXPECT_FLOAT_EQ(FinishLine::i()->transform().Position().x, 30);
    Pass(1);
    // Two passes use up both placed hoops, after which there is no current one.
    Pass(1);
    EXPECT_EQ(Spawner().GetCurrentHoop(), nullptr);
}

TEST_F(CourseTest, ACourseWithoutHoopsPlacesOnlyTheFinishLine) {
    Challenge& c = Custom({});
    Neuron::NewGame(&c);
    EXPECT_EQ(Spawner().GetCurrentHoop(), nullptr);
    // With no hoop to measure from, the finish distance of 9 counts from the course's start at -6.
    EXPECT_FLOAT_EQ(FinishLine::i()->transform().Position().x, -6 + 9);
}

TEST_F(CourseTest, TimeScaleAndGravityFollowTheCourseAndAreRestored) {
    AbstractHoop first = Hoop("static");
    // The trigger belongs to the first hoop, so it takes effect when that hoop is passed and not
    // when the course begins.
    first.AddTrigger({"gravity", -60});
    Challenge& c = Custom({first, Hoop("static"), Hoop("static")});
    c.defaultTimeScale = 1.5f;
    c.defaultGravity = -30;
    Begin(c);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    EXPECT_FLOAT_EQ(engine::Physics2D::Gravity().y, -30);
    Pass(2);
    EXPECT_FLOAT_EQ(engine::Physics2D::Gravity().y, -60);
    // The game over puts the clock back to normal speed, so the pages shown next do not run at
    // 1.5.
    Neuron::GameOver(GameOverType::CanContinue);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    // Gravity is overwritten by hand so that -60 can only come back through Continue. It must be
    // the live value the hoop set, not the course's starting -30.
    engine::Physics2D::SetGravity({0, -9.81f});
    Neuron::Continue();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    EXPECT_FLOAT_EQ(engine::Physics2D::Gravity().y, -60);
    Neuron::GameOver(GameOverType::Fail);
    // The return to the menu takes a moment, and a new game is started only from there.
    RunSeconds(2.5f);
    ASSERT_EQ(App::GetState(), App::State::Menu);
    Neuron::NewGame(&c);
    EXPECT_FLOAT_EQ(engine::Physics2D::Gravity().y, -30) << "a new game starts from the list's values";
    Neuron::GameOver(GameOverType::Fail);
    RunSeconds(2.5f);
    StartEndless();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    // Endless play has its own values, so neither the -30 nor the 1.5 of the course may leak into
    // it.
    EXPECT_FLOAT_EQ(engine::Physics2D::Gravity().y, -40);
}

TEST_F(CourseTest, AnExactSwishCountEndsTheRunAtOneSwishTooMany) {
    Challenge& c = Custom({Hoop("static"), Hoop("static"), Hoop("static"), Hoop("static")});
    c.testCondition = Challenge::Condition::Equal;
    c.swishAmount = 2;
    Begin(c);
    // Values 2, 3 and 4 each count as a swish. The first two reach the exact amount, which is
    // still fine; the third exceeds it and ends the run.
    Pass(2);
    Pass(3);
    EXPECT_EQ(App::GetState(), App::State::Playing);
    Pass(4);
    EXPECT_EQ(App::GetState(), App::State::GameOver);
    // The swish that broke the rule is not added to the swishes, yet its hoop is counted, hence 2
    // swishes and 3 hoops.
    EXPECT_EQ(FinishLine::i()->GetSwishes(), 2);
    EXPECT_EQ(FinishLine::i()->GetHoops(), 3);
}

TEST_F(CourseTest, AtLeastThreeOfFiveEndsAtTheThirdTouchAndAContinueKeepsTheCount) {
    Challenge& c = Custom({Hoop("static"), Hoop("static"), Hoop("static"), Hoop("static"), Hoop("static")});
    c.swishAmount = 3;
    c.hasContinue = true;
    Begin(c);
    FinishLine& line = *FinishLine::i();
    // Of five hoops three must be swishes, so 5 - 3 = 2 touches are allowed. The calls go straight
    // to the finish line, as soon as a touch is known and before the hoop is passed.
    line.NextIsNotSwish();
    line.NextIsNotSwish();
    EXPECT_EQ(App::GetState(), App::State::Playing);
    line.NextIsNotSwish();
    EXPECT_EQ(App::GetState(), App::State::GameOver);
    // The touch that ended the run is left out of the count. The continued run therefore starts at
    // 2, still winnable, and one more touch ends it again.
    EXPECT_EQ(line.GetNotSwishes(), 2);
    Neuron::Continue();
    Tap();
    line.NextIsNotSwish();
    EXPECT_EQ(App::GetState(), App::State::GameOver);
}

TEST_F(CourseTest, FlyingTheFirstChallengeToTheFinishWinsIt) {
    Challenge& c = ChallengeNumber(1);
    ASSERT_EQ(c.GetHoopCount(), 4);
    StartChallenge(1);
    // The state is stored as soon as the challenge starts, before any result is known.
    EXPECT_EQ(c.StoredState(), Challenge::kTried);
    EXPECT_EQ(Fly(4), 4);
    // After the fourth hoop the pilot taps only when the ball is below -1 and falling, which keeps
    // it in the air until the finish. The limit of 600 steps ends the loop if the finish is never
    // reached.
    for (int i = 0; i < 600 && App::GetState() == App::State::Playing; ++i) {
        if (Ball().transform().Position().y < -1 && Ball().Body()->Velocity().y < 0) Tap();
        Step();
    }
    EXPECT_EQ(App::GetState(), App::State::GameOver);
    EXPECT_TRUE(c.IsComplete());
    EXPECT_EQ(c.StoredState(), Challenge::kComplete);
    EXPECT_EQ(GamePage::i()->ShownEventText(), FinishLine::kCompleteText);
    EXPECT_TRUE(Ball().Controlled()) << "after a win the ball flies on by itself";
    RunSeconds(3.2f);
    EXPECT_EQ(App::GetState(), App::State::Menu);
    EXPECT_GT(Ball().transform().Position().y, -14.5f);
    EXPECT_FALSE(engine::Prefs::HasKey("Best Score")) << "a challenge never changes the menu's scores";
}

TEST_F(CourseTest, TheViewFollowsTheChallengeAndTheGridsMirrorToggle) {
    struct Case {
        Challenge::MirrorMode mirror;
        bool toggle, horizontal, vertical;
    };
    // The grid's toggle reverses the challenge's own horizontal flip and leaves the vertical one
    // alone. Horizontal with the toggle on cancels out to no flip, None becomes horizontal, and
    // Both keeps just its vertical part.
    const std::vector<Case> cases{
        {Challenge::MirrorMode::Horizontal, true, false, false},
        {Challenge::MirrorMode::None, true, true, false},
        {Challenge::MirrorMode::Both, true, false, true},
        {Challenge::MirrorMode::Vertical, false, false, true},
    };
    Challenge& c = Custom({Hoop("static")});
    GameCamera& camera = *GameCamera::i();
    for (const Case& k : cases) {
        c.mirror = k.mirror;
        Challenge::SetMirrorView(k.toggle);
        Neuron::NewGame(&c);
        EXPECT_EQ(camera.FlippedHorizontally(), k.horizontal) << static_cast<int>(k.mirror);
        EXPECT_EQ(camera.FlippedVertically(), k.vertical) << static_cast<int>(k.mirror);
        // Flips on both axes add up to a half turn, which is not a mirror image, so the picture is
        // mirrored only when exactly one flip is on.
        EXPECT_EQ(camera.GetCamera()->IsMirrored(), k.horizontal != k.vertical);
    }
    Challenge::SetMirrorView(false);
    // The last case left the view flipped vertically, so a game without a challenge has to clear
    // it.
    Neuron::NewGame(nullptr);
    EXPECT_FALSE(camera.FlippedHorizontally() || camera.FlippedVertically());
}

TEST_F(CourseTest, NarrowAndPixelAreOnOnlyForTheirChallenges) {
    Challenge& c = Custom({Hoop("static")});
    c.narrow = true;
    c.pixel = true;
    Neuron::NewGame(&c);
    // Ground and ceiling sit at equal distances from the middle line, and a narrow challenge moves
    // them to the smaller band.
    EXPECT_FLOAT_EQ(GameCamera::i()->ground->transform().Position().y, -GameCamera::kNarrowBand);
    EXPECT_TRUE(Pixelization::i()->IsOn());
    EXPECT_NE(GameCamera::i()->GetCamera()->PostEffect(), nullptr);
    // The next game has no challenge, so it must undo both effects: the band goes back to wide and
    // the camera loses its post effect.
    Neuron::NewGame(nullptr);
    EXPECT_FLOAT_EQ(GameCamera::i()->ground->transform().Position().y, -GameCamera::kWideBand);
    EXPECT_FLOAT_EQ(GameCamera::i()->ceiling->transform().Position().y, GameCamera::kWideBand);
    EXPECT_EQ(GameCamera::i()->GetCamera()->PostEffect(), nullptr);
}

TEST_F(CourseTest, CentredGravityPullsTowardTheMiddleLine) {
    Challenge& c = Custom({Hoop("static", 3)});
    c.gravityCentered = true;
    c.flapCentered = true;
    Begin(c);
    EXPECT_LT(engine::Physics2D::Gravity().y, 0);
    // The ball is moved just below the middle line to bring about the change of side.
    Ball().transform().SetPosition({-3, -0.5f, 0});
    // The pull is chosen again from the ball's height during a step, so moving the ball alone
    // would not change it yet.
    Step();
    // Below the line the default -40 changes its sign and pulls up. With flapCentered the flap
    // turns round too, from 12 to -12, so it still pushes against the pull.
    EXPECT_FLOAT_EQ(engine::Physics2D::Gravity().y, 40);
    Ball().Flap();
    EXPECT_FLOAT_EQ(Ball().Body()->Velocity().y, -12);
}

}  // namespace
}  // namespace skyhoop::test
