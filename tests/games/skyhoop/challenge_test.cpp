// Challenge records: live physics from hoop triggers, the swish condition, and the stored states.

#include "games/skyhoop/challenges/challenge.h"
#include "engine/physics2d/physics2d.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "skyhoop_world.h"

namespace skyhoop::test {
namespace {

// Tests a single Challenge component without playing a course: its live physics values, its
// verdict on swish counts, and the progress it keeps in Prefs. Button gives each challenge its own
// save key, because stored states would otherwise mix between buttons. The static mirror view
// decides which of the two views Complete marks as done, so the tests switch it before completing.
// Stored states rise from announced and tried to the completed ones and are not lowered again.
class ChallengeTest : public SkyhoopWorld {
protected:
    Challenge* Button(const std::string& number) {
        Challenge* c = Make(number)->AddComponent<Challenge>();
        c->saveID = "Challenge s" + number;
        return c;
    }
    // The triggers go in one by one in the order given, which is also the order in which they are
    // applied.
    static AbstractHoop WithTriggers(std::vector<ChallengeVolatileProperty> triggers) {
        AbstractHoop h;
        for (auto& t : triggers) h.AddTrigger(t);
        return h;
    }
};

TEST_F(ChallengeTest, RegistersUnderItsObjectsNumber) {
    Challenge* c = Button("4");
    EXPECT_EQ(c->Name(), "Challenge 4");
    EXPECT_EQ(Challenge::Get("Challenge 4"), c);
}

TEST_F(ChallengeTest, TriggersApplyInOrderAndTheLaterOfOneNameWins) {
    Challenge* c = Button("1");
    c->Reset();
    // The gravity goes through -20 and ends at -60. The unknown name "wind" and the empty name sit
    // in the same list and must not disturb the known ones.
    c->TriggerAbstractHoop(WithTriggers(
        {{"gravity", -20}, {"gravity", -60}, {"flapForce", 15}, {"scrollSpeed", 6}, {"wind", 3}, {"", 1}}));
    EXPECT_FLOAT_EQ(c->gravity, -60);
    // A gravity trigger reaches the physics engine at once, not just the challenge's own field.
    EXPECT_FLOAT_EQ(engine::Physics2D::Gravity().y, -60);
    EXPECT_FLOAT_EQ(c->flapForce, 15);
    EXPECT_FLOAT_EQ(c->scrollSpeed, 6);
    // Reset drops what the triggers changed and goes back to the default values.
    c->Reset();
    EXPECT_FLOAT_EQ(c->gravity, c->defaultGravity);
}

TEST_F(ChallengeTest, ATimeScaleTriggerOutsidePlayChangesOnlyTheLiveValue) {
    Challenge* c = Button("1");
    // No game is running here, so the value is remembered by the challenge while the engine's
    // clock keeps its scale of 1.
    c->TriggerAbstractHoop(WithTriggers({{"timeScale", 1.5f}}));
    EXPECT_FLOAT_EQ(c->timeScale, 1.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(ChallengeTest, TheSwishConditionJudgesTooManyAndTooFew) {
    Challenge* c = Button("1");
    // The number of hoops sets how many misses can be afforded, so the Greater cases below depend
    // on these five.
    for (int k = 0; k < 5; ++k) c->AddHoop({});
    struct Case {
        Challenge::Condition condition;
        int amount, swishes, notSwishes;
        bool cannotWin;
    };
    // Equal fails once there are more swishes than the amount: 4 against 3. Greater with 3 of 5
    // hoops leaves room for 5 - 3 = 2 plain passes, so the third makes it impossible. With an
    // amount of 0, five plain passes are fine and only a sixth fails.
    const std::vector<Case> cases{
        {Challenge::Condition::Equal, 3, 3, 0, false},   {Challenge::Condition::Equal, 3, 4, 0, true},
        {Challenge::Condition::Greater, 3, 5, 0, false}, {Challenge::Condition::Greater, 3, 0, 2, false},
        {Challenge::Condition::Greater, 3, 0, 3, true},  {Challenge::Condition::Greater, 0, 0, 5, false},
        {Challenge::Condition::Greater, 0, 0, 6, true},
    };
    for (const Case& k : cases) {
        c->testCondition = k.condition;
        c->swishAmount = k.amount;
        EXPECT_EQ(c->CannotWinCondition(k.swishes, k.notSwishes), k.cannotWin)
            << k.amount << " " << k.swishes << " " << k.notSwishes;
    }
}

TEST_F(ChallengeTest, CompletingBothViewsStoresOneThenThree) {
    Challenge* c = Button("1");
    c->Complete();
    EXPECT_EQ(c->StoredState(), Challenge::kComplete);
    Challenge::SetMirrorView(true);
    c->Complete();
    EXPECT_EQ(c->StoredState(), Challenge::kBothComplete);
    Challenge::SetMirrorView(false);
    // 99 is a marker no completion would write, so finding it unchanged proves that Complete
    // skipped the store.
    engine::Prefs::SetInt(c->SaveId(), 99);
    c->Complete();
    EXPECT_EQ(c->StoredState(), 99) << "a view done once stores nothing new";
}

TEST_F(ChallengeTest, TheMirroredViewAloneStoresTwo) {
    Challenge::SetMirrorView(true);
    Challenge* c = Button("1");
    c->Complete();
    EXPECT_EQ(c->StoredState(), Challenge::kMirrorComplete);
    EXPECT_TRUE(c->IsMirrorComplete());
    EXPECT_FALSE(c->IsComplete());
}

TEST_F(ChallengeTest, LoadReadsEachStoredState) {
    struct Case {
        int stored;  // kAbsent: no key
        bool complete, mirrorComplete;
    };
    const std::vector<Case> cases{{Challenge::kAbsent, false, false},
                                  {-1, false, false},
                                  {0, false, false},
                                  {1, true, false},
                                  {2, false, true},
                                  {3, true, true}};
    int n = 0;
    for (const Case& k : cases) {
        // A new number for each case means a new button and a new key, so no state carries over.
        Challenge* c = Button(std::to_string(++n));
        // For kAbsent nothing is written, so Load meets a key that does not exist. Like -1 and 0,
        // that must leave both views open; 3 stands for both being done.
        if (k.stored != Challenge::kAbsent) engine::Prefs::SetInt(c->SaveId(), k.stored);
        c->Load();
        EXPECT_EQ(c->IsComplete(), k.complete) << k.stored;
        EXPECT_EQ(c->IsMirrorComplete(), k.mirrorComplete) << k.stored;
    }
}

TEST_F(ChallengeTest, AnnouncingAndTryingNeverLowerAState) {
    Challenge* c = Button("1");
    EXPECT_FALSE(c->HasBeenAnounced());
    c->SetAnounced();
    EXPECT_EQ(c->StoredState(), Challenge::kAnnounced);
    c->SetTried();
    EXPECT_EQ(c->StoredState(), Challenge::kTried);
    // Announcing after a try comes too late to matter: the stored state is already higher and
    // stays.
    c->SetAnounced();
    EXPECT_EQ(c->StoredState(), Challenge::kTried);
    c->Complete();
    c->SetTried();
    c->SetAnounced();
    EXPECT_EQ(c->StoredState(), Challenge::kComplete);
    // A completed challenge also counts as tried, although its stored state is no longer kTried.
    EXPECT_TRUE(c->HasBeenTried());
}

TEST_F(ChallengeTest, CompletedCountsPerView) {
    // Button 1 is completed in the plain view, button 3 in the mirrored one and button 2 not at
    // all, so each count must find exactly one.
    Button("1")->Complete();
    Button("2");
    Challenge::SetMirrorView(true);
    Button("3")->Complete();
    EXPECT_EQ(Challenge::GetCompleteAmount(), 1);
    EXPECT_EQ(Challenge::GetMirrorCompleteAmount(), 1);
}

}  // namespace
}  // namespace skyhoop::test
