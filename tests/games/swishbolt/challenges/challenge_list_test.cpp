/*
 * Drives the challenge list as a player would: opens it, clicks a slot, reads the pop-up, starts a
 * challenge and comes back with a success or a failure. Each test goes through the real UIManager
 * callbacks and button paths, then looks at three places that must agree: the widgets, the
 * ChallengeManager's challenges and the stored preferences. Screens and modes need frames to slide
 * or start, so a RunSeconds or Step stands between an action and the checks on it; shortening one
 * can make a check read a state that is still changing.
 */
#include <gtest/gtest.h>

#include <string>

#include "challenge_fixture.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/click_button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/challenges/challenge_slot.h"
#include "games/swishbolt/challenges/challenge_ui.h"
#include "games/swishbolt/modes/challenge_mode_base.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/screens/text_thick.h"
#include "games/swishbolt/screens/ui_manager.h"

namespace swishbolt::test {
namespace {

class ChallengeListTest : public ChallengeGameTest {
protected:
    ChallengeUI& List() const { return *Ui().references.challengeObject->GetComponent<ChallengeUI>(); }
    std::string Count() const { return List().references.globalProgressionText->GetText(); }
    float Bar() const { return List().references.globalProgressionBar->AnchorMax().x; }
    // Gives the first challenge of that difficulty in list order, or -1 when there is none. The
    // result indexes Slots() and Challenges() directly, so a list lacking a difficulty has to be
    // caught before that use, as the ASSERT_GE in the first test does.
    int IndexOf(Difficulty difficulty) const {
        const auto& all = Challenges().Challenges();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->difficulty == difficulty) return static_cast<int>(i);
        return -1;
    }
    // An object asked to be destroyed can still be found in the scene, so such modes are skipped;
    // counting them would report a replaced mode as a second running one.
    int ModesInScene() const {
        int n = 0;
        for (ChallengeModeBase* m : engine::FindObjectsOfType<ChallengeModeBase>(true))
            if (!m->object().IsDestroyRequested()) ++n;
        return n;
    }
    // Opens the list, then the pop-up of slot i.
    void Open(int i) {
        Ui().CALLBACK_BUTTON_ShowChallenges();
        RunSeconds(0.3f);
        ChallengeSlot* slot = List().Slots()[i].get();
        // A failed ASSERT here leaves Open but not the calling test, which then runs on without a
        // pop-up; look at this failure first when several follow it.
        ASSERT_TRUE(Click(slot->object().Path() + "/Button"));
        RunSeconds(0.5f);
    }
};

TEST_F(ChallengeListTest, OneNumberedSlotPerChallengeAndTheProgress) {
    int n = Challenges().GetChallengeCount();
    // The slots are already there before the list is first opened; the progress text and bar are
    // read after opening it and running a frame.
    ASSERT_EQ(static_cast<int>(List().Slots().size()), n);
    Ui().CALLBACK_BUTTON_ShowChallenges();
    Step();
    EXPECT_EQ(Count(), "0/" + std::to_string(n));
    EXPECT_FLOAT_EQ(Bar(), 0);
    // Index 4 carries the number 5, as slots count from 1 on screen. The list must hold at least
    // five challenges for this.
    ChallengeSlot& fifth = *List().Slots()[4];
    EXPECT_EQ(fifth.references.indexText->Text(), "5");
    EXPECT_EQ(fifth.references.text1->GetText(), Challenges().Challenges()[4]->title);
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        int i = IndexOf(d);
        ASSERT_GE(i, 0);
        ChallengeSlot& slot = *List().Slots()[i];
        const ChallengeSlot::EditorReferences& r = slot.references;
        const ChallengeSlot::ColorPattern& open = d == Difficulty::Easy     ? r.easyColorPattern
                                                  : d == Difficulty::Medium ? r.mediumColorPattern
                                                                            : r.hardColorPattern;
        EXPECT_EQ(r.buttonImage1->GetColor(), open.button);
        EXPECT_EQ(r.buttonImage2->GetColor(), open.buttonShadow);
        EXPECT_EQ(r.text1->GetColor(), open.text);
    }
}

TEST_F(ChallengeListTest, SpecialBallsOfTheListArePlayedInsteadOfTheSelectedSkin) {
    // Counts the challenges that were really tried, so that a list without any special ball fails
    // below instead of passing with an empty loop.
    int withBall = 0;
    for (const auto& c : Challenges().Challenges()) {
        if (c->specialBallId.empty()) continue;
        SCOPED_TRACE(c->challengeId);
        ++withBall;
        // Started through the manager without the list, and quit again at the end of each round so
        // that the next challenge begins from the home screen.
        Challenges().LoadChallenge(c.get());
        RunSeconds(0.5f);
        ASSERT_TRUE(Mode());
        ASSERT_TRUE(Mode()->CurrentBallParameters());
        EXPECT_EQ(Mode()->CurrentBallParameters()->Id, c->specialBallId);
        Ui().CALLBACK_BUTTON_QuitGame();
        RunSeconds(1);
    }
    EXPECT_GT(withBall, 0);
    EXPECT_FALSE(capture_.Contains(engine::LogLevel::Warning, "the selected skin is used"));
}

TEST_F(ChallengeListTest, ThePopUpShowsTheNumberAndTheFormattedDescription) {
    int i = IndexOf(Difficulty::Medium);
    Open(i);
    SwishboltChallenge* c = Challenges().Challenges()[i].get();
    ChallengeUI::EditorReferences& r = List().references;
    EXPECT_TRUE(r.challengeDescriptionObject->ActiveInHierarchy());
    EXPECT_EQ(r.challengeNumberText->GetText(), "CHALLENGE " + std::to_string(i + 1));
    EXPECT_EQ(r.challengeDescriptionText->GetText(), *c->GetDescription());
    // The objective in the description is wrapped in the Medium colour, which matches the
    // difficulty picked for i.
    EXPECT_NE(r.challengeDescriptionText->GetText().find("<color=#FFB402FF>"), std::string::npos);
    EXPECT_TRUE(r.playButton->ActiveSelf());
    EXPECT_FALSE(r.replayButton->ActiveSelf());
    List().HideDescription();
    RunSeconds(0.3f);
    EXPECT_FALSE(r.challengeDescriptionObject->ActiveSelf());
}

TEST_F(ChallengeListTest, PlayingTwiceQuicklyStartsTheChallengeOnce) {
    int i = IndexOf(Difficulty::Easy);
    Open(i);
    ASSERT_TRUE(Click("ChallengePopUp/Window/Play/Face"));
    EXPECT_TRUE(List().IsLaunching());
    // Two more attempts while the first launch is still under way: one straight on the method, one
    // through the button. Both have to be ignored, or a second mode would appear in the scene.
    List().LaunchChallenge();
    engine::ui::ClickButtonByPath("ChallengePopUp/Window/Play/Face");
    RunSeconds(0.4f);
    EXPECT_EQ(ModesInScene(), 1);
    ASSERT_TRUE(Mode());
    EXPECT_EQ(Challenges().CurrentChallenge(), Challenges().Challenges()[i].get());
    EXPECT_FALSE(Ui().references.challengeObject->ActiveSelf()) << "the list slid away";
}

TEST_F(ChallengeListTest, ASuccessIsStoredAndShownTheNextTimeTheListOpens) {
    int i = IndexOf(Difficulty::Hard);
    SwishboltChallenge* c = Challenges().Challenges()[i].get();
    // Lowered on the live challenge so that a single basket completes it, whatever the list asks
    // for.
    c->objective = 1;
    Open(i);
    ASSERT_TRUE(Click("ChallengePopUp/Window/Play/Face"));
    RunSeconds(1);
    ASSERT_TRUE(Mode());
    // A swish scores in every mode.
    if (c->modeName.rfind("MeteorJam", 0) == 0) {
        // The test is for a prefix, so each mode whose name begins with MeteorJam gets two taps
        // before the basket, CutTheRope gets one, and the others none.
        TapField();
        TapField();
    } else if (c->modeName == "CutTheRope") {
        TapField();
    }
    // The basket is reported straight to the manager as a swish; completion and the stored 1 are
    // checked at once, before any frame runs, while the success screen is given time to appear.
    Manager().OnBallEnterHoop(Mode()->CurrentBall(), Mode()->CurrentHoop(), true);
    EXPECT_TRUE(c->isComplete);
    EXPECT_EQ(engine::Prefs::GetInt(c->challengeId), 1);
    RunSeconds(1.5f);
    EXPECT_TRUE(Ui().references.challengeSuccessObject->ActiveSelf());
    Ui().CALLBACK_BUTTON_RestartGameAfterChallenge();
    RunSeconds(0.5f);
    int n = Challenges().GetChallengeCount();
    EXPECT_TRUE(Ui().references.challengeObject->ActiveSelf()) << "the player lands on the list";
    EXPECT_EQ(Count(), "1/" + std::to_string(n));
    // One completed challenge out of n, so with 28 challenges the bar would stand at about 0.036.
    EXPECT_FLOAT_EQ(Bar(), 1.0f / static_cast<float>(n));
    const ChallengeSlot::EditorReferences& r = List().Slots()[i]->references;
    EXPECT_EQ(r.buttonImage1->GetColor(), r.hardColorPatternCompleted.button);
    EXPECT_EQ(r.text1->GetColor(), r.hardColorPatternCompleted.text);
}

TEST_F(ChallengeListTest, AFailedAttemptReopensThePopUpWithRetry) {
    int i = IndexOf(Difficulty::Easy);
    Open(i);
    ASSERT_TRUE(Click("ChallengePopUp/Window/Play/Face"));
    RunSeconds(1);
    ASSERT_TRUE(Mode());
    // Ends the attempt with the objective unmet, which is how a failure is told from a success:
    // isComplete stays false and Retry takes the place of Play.
    Challenges().ChallengeOver();
    Step();
    ChallengeUI::EditorReferences& r = List().references;
    EXPECT_TRUE(Ui().references.challengeFailedObject->ActiveSelf());
    EXPECT_FALSE(r.playButton->ActiveSelf());
    EXPECT_TRUE(r.replayButton->ActiveSelf());
    EXPECT_FALSE(Challenges().Challenges()[i]->isComplete);
    Ui().CALLBACK_BUTTON_RestartGameAfterChallenge();
    RunSeconds(0.5f);
    // Clicked without calling Open again, so this also proves that the pop-up is already showing
    // when the player returns to the list.
    ASSERT_TRUE(Click("ChallengePopUp/Window/Replay/Face"));
    RunSeconds(0.5f);
    ASSERT_TRUE(Mode());
    EXPECT_EQ(Challenges().CurrentChallenge(), Challenges().Challenges()[i].get());
    EXPECT_FALSE(Mode()->IsGameOver());
}

}  // namespace
}  // namespace swishbolt::test
