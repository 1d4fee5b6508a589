// Hoops and their spawner: tilts, sliding, side triggers and the endless layout rules.

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "games/skyhoop/course/hoop_kinds.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/state/parameters.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

// The two formulas meet at r = 0.5, and the sign of the angle tells the sides apart. With factor 1
// and r 0.49, A is about 66; 66 / 15 = 4.4 rounds to 4, giving 60. With factor 0.4 and r 1, A is
// about -9; -0.9 rounds to -1, giving -10. The ties tell the rounding modes apart: halves away
// from zero would turn 2.5 into 45 and -2.5 into -30.
TEST(HoopAngleTest, RoundsToItsSideResolutionHalvesToEven) {
    struct Case {
        float factor, r, angle;
    };
    // Front: A = 2r k 67.4 in steps of 15; back: A = (r - 0.5) k (-44.9) in steps of 10.
    const std::vector<Case> cases{
        {1, 0, 0},
        {1, 0.49f, 60},
        {0.4f, 0.49f, 30},
        {1, 37.5f / (2 * 67.4f), 30},  // A / 15 = 2.5 goes to 2
        {1, 52.5f / (2 * 67.4f), 60},  // A / 15 = 3.5 goes to 4
        {1, 0.5f + 25 / 44.9f, -20},   // A / 10 = -2.5 goes to -2
        {0.4f, 1, -10},
        {1, 1, -20},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HoopParts::HoopAngle(c.factor, c.r), c.angle) << c.factor << " " << c.r;
}

class HoopsTest : public SkyhoopPlay {
protected:
    // Enter leaves the app in its menu with no run begun, so a test that needs a course calls
    // NewGame itself, after any change to the table.
    void SetUp() override { Enter(); }
    // Fixes one entry of the difficulty table, keeping those fixed before.
    void Set(const char* name, float value) {
        // The entry is replaced whole. A Unique entry samples its minimum at any score, so the
        // score interval and the curve can stay empty. A name that is not in the table changes
        // nothing and raises no error here.
        for (MinMaxParameter& p : table)
            if (p.name == name) p = {name, MinMaxParameter::Type::Unique, value, value, 0, 0, {}};
        // Each call adds another Parameters component carrying the whole edited table; the tests
        // count on the newest one being sampled.
        engine::Object* o = engine::Object::Create("Tuning");
        // The table is assigned before the batch ends, so that the component does not have to
        // start with an empty one.
        rt_.world().BeginBatch();
        o->AddComponent<Parameters>()->parameters = table;
        rt_.world().EndBatch();
    }
    // Entries that Set does not name keep the game's own values. Each test gets a fresh fixture,
    // so no edit leaks into the next one.
    std::vector<MinMaxParameter> table = Parameters::DefaultTable();

    template <class T>
    int CountOf() const {
        // The cast also succeeds for classes derived from T, so this counts hoops that are a T,
        // not hoops of exactly that class.
        int n = 0;
        for (const HoopRef& h : Spawner().Hoops()) n += dynamic_cast<T*>(h.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(HoopsTest, TheFirstEndlessHoopStandsAtThreeAndIsLive) {
    // A null challenge asks for endless play; the hoop read next was placed inside this call,
    // before a frame has run.
    Neuron::NewGame(nullptr);
    IHoop* first = Spawner().GetCurrentHoop();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->GetX(), 3);
    EXPECT_TRUE(dynamic_cast<StaticHoop*>(first)->IsLive());
    Step(3);
    // Fatal on purpose, because index 1 is read right after it. The second hoop stands at 12, nine
    // units past the first at 3.
    ASSERT_GE(Spawner().Hoops().size(), 2u);
    EXPECT_FLOAT_EQ(Spawner().Hoops()[1]->GetX(), 12);
    EXPECT_FALSE(dynamic_cast<HoopParts*>(Spawner().Hoops()[1].get())->colliders[0]->Enabled()) << "a ghost";
}

TEST_F(HoopsTest, TheMovingAndLateralChancesPickTheKind) {
    // The chance is fixed before NewGame, since that call already picks the kind of the first
    // hoop. One hoop from NewGame and six from the loop make seven.
    Set(Parameters::kMovingHoopProbability, 0);
    Neuron::NewGame(nullptr);
    for (int i = 0; i < 6; ++i) Spawner().SpawnHoop();
    EXPECT_EQ(CountOf<StaticHoop>(), 7);
    Set(Parameters::kMovingHoopProbability, 1);
    // Both chances must be 1: the first makes a hoop move, the second makes the moving hoop a
    // lateral one.
    Set(Parameters::kLateralHoopProbability, 1);
    Neuron::NewGame(nullptr);
    for (int i = 0; i < 6; ++i) Spawner().SpawnHoop();
    EXPECT_EQ(CountOf<LateralHoop>(), 7);
}

TEST_F(HoopsTest, OnlyTheStepUpFromTheLastHoopIsBounded) {
    Neuron::NewGame(nullptr);
    auto* low = StaticHoop::Get();
    low->SetPosition({0, 2, 0});
    auto* vertical = VerticalHoop::Get();
    // The limit depends on the kind of the hoop to come. From the same hoop at y = 2 it is 7
    // towards a vertical hoop, 8 towards a lateral one and 9 towards a static one.
    EXPECT_FLOAT_EQ(low->GetNextMaxHeight(vertical), 7);
    EXPECT_FLOAT_EQ(low->GetNextMaxHeight(LateralHoop::Get()), 8);
    // The hoop is passed as its own successor, which gives the static case without taking another
    // from the pool.
    EXPECT_FLOAT_EQ(low->GetNextMaxHeight(low), 9);
    EXPECT_FLOAT_EQ(WTFHoop::Get()->GetNextMaxHeight(low), 9);
    EXPECT_FLOAT_EQ(vertical->GetMaxHeight(), 4.5f);
}

TEST_F(HoopsTest, ASlidingHoopTurnsWhenItPassesItsBoundAndStopsWhilePaused) {
    AbstractHoop a;
    a.type = "lateral";
    a.bound = 2;
    a.speed = 3;
    // The start is a fraction of the bound: 0.9 * 2 = 1.8. Going right makes the factor +3, so the
    // hoop has 0.2 left before it must turn.
    a.startPosition = 0.9f;
    a.startDirection = "right";
    auto* hoop = LateralHoop::Get();
    hoop->SetFromAbstract(a);
    EXPECT_FLOAT_EQ(hoop->factor, 3);
    EXPECT_FLOAT_EQ(hoop->GetMovingParameter(), 1.8f);
    int frames = 0;
    // A negative factor means that the hoop has turned. The limit of 60 frames ends the loop if it
    // fails to, and the check after the loop reports that.
    while (hoop->factor > 0 && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 60);
    EXPECT_GT(hoop->GetMovingParameter(), 2);
    // The turn comes after the bound is crossed, so the hoop may overshoot by up to one frame of
    // travel, 3 * kDt; the rest is float tolerance.
    EXPECT_LT(hoop->GetMovingParameter(), 2 + 3 * kDt + 0.001f);
    // The hoop was taken by hand and is no part of this course. The run is started so that there
    // is play to pause.
    Neuron::NewGame(nullptr);
    Neuron::StartGame();
    Neuron::Pause();
    float at = hoop->GetMovingParameter();
    Step(10);
    EXPECT_FLOAT_EQ(hoop->GetMovingParameter(), at);
    Neuron::Unpause();
    // No frame runs between Unpause and this call, so the movement checked below happens in the
    // two frames after the game over.
    Neuron::GameOver(GameOverType::CanContinue);
    Step(2);
    EXPECT_NE(hoop->GetMovingParameter(), at) << "a game over does not stop them";
}

TEST_F(HoopsTest, SideTriggersStandBesideTheTravel) {
    struct Case {
        const char* type;
        float angle;
        bool fromRight;
        float expected;
    };
    const std::vector<Case> cases{
        {"static", 0, false, 4},       {"static", 0, true, -4},     {"vertical", 0, false, 5},
        {"vertical", 90, false, 5.5f}, {"vertical", 180, false, 5}, {"vertical", 90, true, -5.5f},
    };
    for (const Case& c : cases) {
        AbstractHoop a;
        a.type = c.type;
        a.angle = c.angle;
        a.fromRight = c.fromRight;
        // The kind is given twice: here to choose the class, and in the description that the hoop
        // is then set from.
        IHoop* hoop = HoopOfKind(c.type);
        hoop->SetFromAbstract(a);
        auto* parts = dynamic_cast<HoopParts*>(hoop);
        // The position is local, so it is the distance from the hoop itself. Coming from the right
        // only flips the sign: a vertical hoop at 90 degrees has 5.5 or -5.5.
        EXPECT_NEAR(parts->trigger->transform().LocalPosition().x, c.expected, 1e-4f)
            << c.type << " " << c.angle;
    }
}

TEST_F(HoopsTest, TheOpeningTheBallMustPassFollowsTheWidth) {
    StaticHoop* hoop = StaticHoop::Get();
    AbstractHoop a;
    // Width 1 is the yardstick: the rim, trigger and opening measured here are what the later
    // widths are compared with, so they must be read before the loop.
    a.width = 1;
    hoop->SetFromAbstract(a);
    float rim = hoop->rims[1]->transform().LocalPosition().x;
    float point = hoop->point->Size().x;
    float opening = hoop->OpeningWidth();
    // One hoop takes all the widths in turn, which shows that each is applied to the unscaled
    // layout. If widths piled up, 0.6 followed by 0.75 would give 0.45.
    for (float width : {0.6f, 0.75f, 1.1f}) {
        a.width = width;
        hoop->SetFromAbstract(a);
        EXPECT_FLOAT_EQ(hoop->net->transform().LocalScale().x, width);
        EXPECT_FLOAT_EQ(hoop->rims[0]->transform().LocalPosition().x, -rim * width) << width;
        EXPECT_FLOAT_EQ(hoop->rims[1]->transform().LocalPosition().x, rim * width) << width;
        EXPECT_FLOAT_EQ(hoop->point->Size().x, point * width) << width;
        EXPECT_LT(hoop->point->Size().x, hoop->OpeningWidth() + 0.01f)
            << "the trigger stays between the rims";
        // Compares two truths: the opening is smaller than at width 1 exactly when the width is
        // below 1, so 1.1 must not narrow it.
        EXPECT_EQ(hoop->OpeningWidth() < opening, width < 1) << width;
    }
    EXPECT_GT(hoop->OpeningWidth(), 2 * 0.45f) << "the widest ball still fits the narrowest hoop";
}

TEST_F(HoopsTest, EndlessHoopsNarrowTheirOpeningAsTheRunGoesOn) {
    Neuron::NewGame(nullptr);
    // The loop below lays hoops without passing any, so the score stays at zero and the narrowing
    // has to come from how far the course has been laid.
    float first = dynamic_cast<HoopParts*>(Spawner().GetCurrentHoop())->OpeningWidth();
    while (Spawner().GetHoopsSpawned() < 90) Spawner().SpawnHoop();
    float later = dynamic_cast<HoopParts*>(Spawner().GetLatestHoop())->OpeningWidth();
    // Asks for a narrowing of more than a tenth, so a tiny drift does not count as added
    // difficulty.
    EXPECT_LT(later, 0.9f * first);
}

TEST_F(HoopsTest, APassedHoopsNetFadesWithItsRingAndGoesWithItToThePool) {
    Neuron::NewGame(nullptr);
    Step(3);
    auto* hoop = dynamic_cast<StaticHoop*>(Spawner().GetCurrentHoop());
    auto* ghost = dynamic_cast<StaticHoop*>(hoop ? hoop->GetNext() : nullptr);
    // Covers both pointers: the ghost is looked up only when the live hoop was found, so a ghost
    // that is not null means the hoop is not null either.
    ASSERT_NE(ghost, nullptr);
    // The reference stays usable after the hoop goes to its pool, because pooling switches the
    // hoop off and does not destroy it.
    engine::SpriteRenderer& net = *hoop->netSprite;
    EXPECT_FLOAT_EQ(net.GetColor().a, hoop->netAlpha) << "live";
    EXPECT_FLOAT_EQ(ghost->netSprite->GetColor().a, ghost->netAlpha * HoopParts::kGhostAlpha);
    Neuron::PassHoop(2);
    for (int frame = 0; frame < 60 && !StaticHoop::InPool(hoop); ++frame) {
        Step();
        // Asked again because the step just made may have pooled the hoop, and then its colours
        // are no longer bound to the fade. Until then the net's alpha is its own base value times
        // that of the ring.
        if (!StaticHoop::InPool(hoop))
            EXPECT_FLOAT_EQ(net.GetColor().a, hoop->netAlpha * hoop->front->GetColor().a);
    }
    ASSERT_TRUE(StaticHoop::InPool(hoop));
    EXPECT_FALSE(net.Enabled()) << "nothing of a pooled hoop is drawn";
}

TEST_F(HoopsTest, APassedSwingingHoopAppliesNoTriggersAndHearsNoNewGame) {
    engine::Object* o = engine::Object::Create("97");
    auto* c = o->AddComponent<Challenge>();
    AbstractHoop swing;
    swing.type = "wtf";
    // A trigger that would raise the flap force to 30 if passing the hoop applied it.
    swing.AddTrigger({"flapForce", 30});
    c->AddHoop(swing);
    // The course needs a second hoop, so that one is left to become live after the pass.
    c->AddHoop({});
    Neuron::NewGame(c);
    auto* hoop = dynamic_cast<WTFHoop*>(Spawner().GetCurrentHoop());
    ASSERT_NE(hoop, nullptr);
    EXPECT_EQ(hoop->CurrentChallenge(), nullptr);
    Neuron::PassHoop(2);
    // Still 12, not the 30 of the trigger: the hoop knows no challenge, as checked above, and
    // passing it leaves this one untouched.
    EXPECT_FLOAT_EQ(c->flapForce, 12);
    EXPECT_NE(Spawner().GetCurrentHoop(), nullptr) << "the next hoop is live";
}

}  // namespace
}  // namespace skyhoop::test
