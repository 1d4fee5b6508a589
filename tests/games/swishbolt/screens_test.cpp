/*
 * Follows the screens through their texts, positions and timed slides, driving them by button
 * clicks or by direct calls to the UI manager. Animations advance only when frames are run, so a
 * test acts, runs a little longer than the animation lasts, and then compares the anchored
 * position with its resting value. Where the order of two events matters, a check is also made
 * partway through. Objects are looked up by their path in the canvas, so renaming or moving one
 * breaks the tests that use it.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/screens/custom_button.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/sound/sound_manager.h"
#include "swishbolt_fixture.h"

namespace swishbolt::test {
namespace {

class ScreensTest : public SwishboltTest {
protected:
    // A missing object and an object without a Text both read as empty, so a wrong path shows up
    // as a failed comparison and not as a crash.
    std::string Text(const std::string& path) const {
        engine::Object* o = Find(path);
        auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->GetText() : "";
    }
    // The path must lead to an object with a RectTransform, since neither lookup is checked here.
    float Y(const std::string& path) const {
        return Find(path)->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().y;
    }
};

TEST_F(ScreensTest, HomeShowsTheStoredBestScore) {
    EXPECT_TRUE(IsShown("Canvas/Home"));
    EXPECT_EQ(Text("Canvas/BestScore"), "<size=20>BEST</size> 0");
    EXPECT_FLOAT_EQ(Y("Canvas/BestScore"), 120);
    EXPECT_FALSE(IsShown("Canvas/Continue"));
    EXPECT_FALSE(IsShown("Canvas/PauseHolder"));
}

TEST_F(ScreensTest, ChainTextHidesAtZero) {
    Ui().SetChainPerfect(3);
    EXPECT_EQ(Text("Canvas/Score/Chain"), "PERFECT x3");
    Ui().SetChainPerfect(0);
    EXPECT_FALSE(IsShown("Canvas/Score/Chain"));
}

// The text is placed one unit nearer the centre than the point given: x 3 becomes 2 and x -3
// becomes -2, which keeps the sign of the side it came from. It starts near y 1, must have passed
// 2.5 after 0.3 s, and must be gone by 0.6 s.
TEST_F(ScreensTest, SwishTextShiftsTowardsTheCentreAndRises) {
    Ui().ShowPerfect({3, 1, 0}, 3, true);
    ASSERT_EQ(Ui().PerfectStrings().size(), 1u);
    engine::Object* text = Ui().PerfectStrings()[0].get();
    EXPECT_EQ(text->GetComponent<engine::TextMesh>()->Text(), "ON FIRE!\n+8");
    EXPECT_FLOAT_EQ(text->transform().Position().x, 2);
    Ui().ShowPerfect({-3, 1, 0}, 2, false);
    EXPECT_FLOAT_EQ(Ui().PerfectStrings()[1]->transform().Position().x, -2);
    RunSeconds(0.3f);
    EXPECT_GT(text->transform().Position().y, 2.5f);
    RunSeconds(0.3f);
    EXPECT_TRUE(Ui().PerfectStrings().empty()) << "each text is removed when it has risen";
}

// The check at 0.25 s catches a pause button that appears while the bar is still sliding; by 0.6 s
// the bar must rest at its shown position and the button must be visible.
TEST_F(ScreensTest, GameStartSlidesTheTimerInAndShowsPauseAfterIt) {
    EXPECT_FLOAT_EQ(Y("Canvas/TimerBar"), UIManager::kHiddenTimerY);
    ASSERT_TRUE(Click("Play"));
    RunSeconds(0.25f);
    EXPECT_FALSE(IsShown("Canvas/PauseHolder"));
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(Y("Canvas/TimerBar"), UIManager::kShownTimerY);
    EXPECT_TRUE(IsShown("Canvas/PauseHolder"));
    EXPECT_FALSE(IsShown("Canvas/Home"));
    EXPECT_FALSE(IsShown("Canvas/BestScore"));
}

TEST_F(ScreensTest, GameOverScreenAcceptsItsTapAfterASecondAndRestartsByItselfAfterFour) {
    StartGame();
    // Reports a plain basket with neither ball nor hoop, then opens the game-over screen directly,
    // so the test does not have to wait for the timer.
    Manager().OnBallEnterHoop(nullptr, nullptr, false);
    Ui().GameOver();
    auto* button = Find("Canvas/GameOver/TapArea")->GetComponent<engine::ui::Button>();
    // The tap area is locked at first, so a tap meant for the game cannot dismiss the screen the
    // moment it opens.
    EXPECT_FALSE(button->Interactable());
    RunSeconds(1.05f);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FLOAT_EQ(Y("Canvas/BestScore"), UIManager::kGameOverBestY);
    // Together with the 1.05 s above this makes 4.05 s, just past the automatic restart at four
    // seconds.
    RunSeconds(3.0f);
    EXPECT_TRUE(IsShown("Canvas/Home"));
    EXPECT_FALSE(Manager().CurrentGameMode());
}

// The open buttons come to rest 40 units apart, sound at -45 and vibration at -85. The wait
// between the two clicks lets the fan-out finish before it is folded back.
TEST_F(ScreensTest, SettingsButtonsFanOutAndFoldBack) {
    ASSERT_TRUE(Click("Settings"));
    EXPECT_TRUE(Ui().IsSettingsOpen());
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(Y("Canvas/Home/SettingsCorner/SettingsButtons/SoundHolder"), -45);
    EXPECT_FLOAT_EQ(Y("Canvas/Home/SettingsCorner/SettingsButtons/VibrationHolder"), -85);
    ASSERT_TRUE(Click("Settings"));
    RunSeconds(0.25f);
    EXPECT_FALSE(Ui().IsSettingsOpen());
}

TEST_F(ScreensTest, SettingsToggleTheSoundAndStoreTheVibrationSwitch) {
    ASSERT_TRUE(Click("Settings"));
    RunSeconds(0.25f);
    ASSERT_TRUE(Click("Vibration"));
    // The default of -1 tells a stored 0 from a key that was never written. The first click must
    // store 0, which shows that vibration starts switched on.
    EXPECT_EQ(engine::Prefs::GetInt("Vibrations", -1), 0);
    ASSERT_TRUE(Click("Vibration"));
    EXPECT_EQ(engine::Prefs::GetInt("Vibrations", -1), 1);
    ASSERT_TRUE(Click("Sound"));
    EXPECT_FALSE(SoundManager::Instance()->SoundsEnabled());
    ASSERT_TRUE(Click("Sound"));
    EXPECT_TRUE(SoundManager::Instance()->SoundsEnabled());
}

// Home is hidden as soon as the panel opens, but the panel itself is hidden only after sliding
// out, so the closing checks wait 0.15 s.
TEST_F(ScreensTest, ChallengePanelSlidesInAndOut) {
    ASSERT_TRUE(Click("Challenges"));
    EXPECT_TRUE(IsShown("Canvas/Challenges"));
    EXPECT_FALSE(IsShown("Canvas/Home"));
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(Y("Canvas/Challenges"), 0);
    ASSERT_TRUE(Click("CloseChallenges"));
    RunSeconds(0.15f);
    EXPECT_FALSE(IsShown("Canvas/Challenges"));
    EXPECT_TRUE(IsShown("Canvas/Home"));
}

TEST_F(ScreensTest, WithoutChallengesTheProgressReadsZero) {
    // With no challenges there is nothing to divide by, yet the fill must still come out as a
    // plain zero.
    auto* fill = Ui().references.homeScreens[0].challengeHomeButton.get();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
}

TEST_F(ScreensTest, ChallengeEndScreenRestartsByItselfOntoTheChallengeList) {
    Ui().ChallengeEnd(true);
    EXPECT_TRUE(IsShown("Canvas/ChallengeSuccess"));
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(Y("Canvas/ChallengeSuccess/Title"), 130);
    // Brings the total to 10.15 s without a tap. The restart must then lead to the challenge list,
    // where the game-over screen leads to Home.
    RunSeconds(9.9f);
    EXPECT_FALSE(IsShown("Canvas/ChallengeSuccess"));
    EXPECT_TRUE(IsShown("Canvas/Challenges"));
}

TEST_F(ScreensTest, FixedTextsAreSetAtStart) {
    EXPECT_EQ(Text("Canvas/TimeOut/Text/Text"), "TIME OUT");
    EXPECT_EQ(Text("Canvas/GameOver/Title/Text"), "TIME OUT...\n<size=30>SCORE</size>");
    EXPECT_EQ(Text("Canvas/Challenges/Title/Text"), "CHALLENGES");
}

}  // namespace
}  // namespace swishbolt::test
