// The screens as a player meets them: the decline road, the new best, the challenge grid, its card
// and bar, the badge, the sound toggle and tall screens.

#include "engine/audio/audio_listener.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/screens/best_score_animation.h"
#include "games/skyhoop/screens/challenge_description_page.h"
#include "games/skyhoop/screens/challenges_page.h"
#include "games/skyhoop/screens/continue_page.h"
#include "games/skyhoop/screens/game_page.h"
#include "games/skyhoop/screens/main_menu_page.h"
#include "games/skyhoop/screens/menu_page.h"
#include "games/skyhoop/screens/pause_page.h"
#include "games/skyhoop/screens/progression_bar.h"
#include "games/skyhoop/screens/sound_button.h"
#include "games/skyhoop/screens/tutorial_page.h"
#include "games/skyhoop/state/app.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

// Each test starts in the menu with the play scene's first frames done. Scores are made by calling
// the game state directly, so a test needs no piloting to reach a given result.
class ScreensTest : public SkyhoopPlay {
protected:
    void SetUp() override { Enter(); }
    // An endless run that scores `points` and dies; the offer is up afterwards.
    void ScoreAndDie(int points) {
        StartEndless();
        // Each call scores one point without a real hoop, so the score is exact however the ball
        // flies.
        for (int k = 0; k < points; ++k) Neuron::PassHoop(1);
        Crash();
        // 72 frames, enough for the continue offer to appear once the run has ended.
        RunSeconds(1.2f);
    }
};

TEST_F(ScreensTest, ATapInTheMenuDoesNothingAndPlayOpensTheGameWithTheHint) {
    Tap();
    EXPECT_EQ(App::GetState(), App::State::Menu);
    ASSERT_TRUE(Click("MainMenu/Play"));
    EXPECT_FALSE(MenuPage::i()->IsVisible());
    EXPECT_FALSE(MainMenuPage::i()->IsVisible());
    EXPECT_TRUE(GamePage::i()->IsVisible());
    EXPECT_TRUE(TutorialPage::i()->IsVisible()) << "a beginner gets the hint";
    // Play only opens the game. The run waits for a tap, and until then there is no pause button.
    EXPECT_FALSE(GamePage::i()->PauseButtonShown());
    Tap();
    EXPECT_FALSE(TutorialPage::i()->IsVisible());
    EXPECT_TRUE(GamePage::i()->PauseButtonShown());
}

TEST_F(ScreensTest, DecliningGoesBackToTheMenuAtOnceWithTheScores) {
    ScoreAndDie(3);
    ASSERT_TRUE(ContinuePage::i()->IsVisible());
    ASSERT_TRUE(Click("NoThanks"));
    EXPECT_EQ(App::GetState(), App::State::Menu);
    EXPECT_TRUE(MenuPage::i()->IsVisible());
    EXPECT_TRUE(MainMenuPage::i()->IsVisible()) << "the page open when play began reopens";
    EXPECT_FALSE(ContinuePage::i()->IsVisible());
    EXPECT_EQ(TextOf("Canvas/SafeArea/Menu/MainMenu/Best"), "<color=#ff8800>NEW BEST:</color> 3");
    EXPECT_EQ(TextOf("Canvas/SafeArea/Menu/MainMenu/Last"), "LAST: 3");
    // The click ran a single frame, so the slide has only just begun here.
    EXPECT_TRUE(MenuPage::i()->Sliding()) << "the menu slides in from the left";
    RunSeconds(1.5f);
    EXPECT_FALSE(MenuPage::i()->Sliding());
    EXPECT_EQ(MenuPage::i()->Rect()->AnchoredPosition().x, 0);
}

TEST_F(ScreensTest, AContinuedRunEndsTwoSecondsAfterItsLastDeath) {
    ScoreAndDie(1);
    // Grants the reward directly, as if the video had been watched. The run then waits for a new
    // start.
    ContinuePage::VideoRW();
    EXPECT_EQ(App::GetState(), App::State::WaitForStart);
    // Crash only steps while the state is Playing, so without this tap it would return at once and
    // the second death would never happen.
    Tap();
    Crash();
    RunSeconds(1.1f);
    EXPECT_FALSE(ContinuePage::i()->IsVisible()) << "one continue a run";
    EXPECT_EQ(App::GetState(), App::State::GameOver);
    // 66 and 108 frames make 2.9 seconds since the run ended, still on the game over screen. The
    // next 18 frames bring it to 3.2, by when the menu is back.
    RunSeconds(1.8f);
    EXPECT_EQ(App::GetState(), App::State::GameOver);
    RunSeconds(0.3f);
    EXPECT_EQ(App::GetState(), App::State::Menu);
}

TEST_F(ScreensTest, ALateRewardDoesNothing) {
    ScoreAndDie(1);
    ASSERT_TRUE(Click("NoThanks"));
    // The offer was already declined, so the reward must not pull the player out of the menu into
    // a run.
    ContinuePage::VideoRW();
    EXPECT_EQ(App::GetState(), App::State::Menu);
}

TEST_F(ScreensTest, ANewBestIsCelebratedHalfASecondAfterTheMenuReturns) {
    ScoreAndDie(2);
    ASSERT_TRUE(Click("NoThanks"));
    BestScoreAnimation& party = *BestScoreAnimation::i();
    EXPECT_EQ(TextOf("Canvas/SafeArea/Menu/MainMenu/Best"), "<color=#ff8800>NEW BEST:</color> 2");
    // 24 frames after the one the click ran, so 25 in all. The next 9 make 34, which puts the
    // half-second mark, frame 30, between the two checks.
    RunSeconds(0.4f);
    EXPECT_FALSE(party.Played());
    RunSeconds(0.15f);
    EXPECT_TRUE(party.Played());
    // The celebration has begun but its bursts are staggered: the first plays by frame 46 and the
    // second only by frame 58.
    EXPECT_FALSE(party.particles[0]->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_TRUE(party.particles[0]->IsPlaying());
    EXPECT_FALSE(party.particles[1]->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_TRUE(party.particles[1]->IsPlaying());

    // The same score again only equals the best.
    ScoreAndDie(2);
    ASSERT_TRUE(Click("NoThanks"));
    RunSeconds(1);
    // The flag was true after the first run, so this also shows that it is cleared in between. The
    // reference from that run is still used, so the animation object must outlive a run.
    EXPECT_FALSE(party.Played());
    EXPECT_EQ(TextOf("Canvas/SafeArea/Menu/MainMenu/Best"), "BEST: <color=#008000>2</color>");
}

TEST_F(ScreensTest, TheCardTitlesItsChallengeAndOffersARetryAfterAFail) {
    OpenChallenge(12);
    ChallengeDescriptionPage& card = *ChallengeDescriptionPage::i();
    EXPECT_TRUE(card.IsVisible());
    EXPECT_EQ(TextOf("Canvas/SafeArea/Menu/Description/Card/Title"), "CHALLENGE 12");
    EXPECT_EQ(TextOf("Canvas/SafeArea/Menu/Description/Card/Text"), ChallengeNumber(12).description);
    EXPECT_EQ(card.PlayLabel(), "START");
    ASSERT_TRUE(Click("Card/Play"));
    // Starting is enough to mark the challenge tried, before the first tap.
    EXPECT_EQ(ChallengeNumber(12).StoredState(), Challenge::kTried);
    EXPECT_FALSE(ChallengesPage::i()->IsVisible());
    Tap();
    Crash();
    RunSeconds(1.2f);
    // Both roads are accepted. With an offer, declining returns to the menu at once; without one,
    // the wait below covers the timed return, 3.7 seconds after the run ended.
    if (ContinuePage::i()->IsVisible()) {
        ASSERT_TRUE(Click("NoThanks"));
    }
    RunSeconds(2.5f);
    ASSERT_EQ(App::GetState(), App::State::Menu);
    EXPECT_TRUE(ChallengesPage::i()->IsVisible());
    EXPECT_TRUE(card.IsVisible());
    // The challenge is still unbeaten, so the card reopens over the grid with the label changed
    // from START.
    EXPECT_EQ(card.PlayLabel(), "RETRY");

    // A won challenge leaves the card closed.
    Neuron::NewGame(&ChallengeNumber(12));
    // The win is declared straight to the game state, with no flight. The challenge given to
    // NewGame decides which one it counts for.
    Neuron::StartGame();
    Neuron::GameOver(GameOverType::Success);
    RunSeconds(3.2f);
    ASSERT_EQ(App::GetState(), App::State::Menu);
    EXPECT_TRUE(ChallengesPage::i()->IsVisible());
    EXPECT_FALSE(card.IsVisible());
}

TEST_F(ScreensTest, WinsAreStoredPerViewAndTheBarCountsThem) {
    ASSERT_TRUE(Click("MainMenu/Challenges"));
    ChallengesPage& grid = *ChallengesPage::i();
    Challenge& first = ChallengeNumber(1);
    // Complete records the win for the view that is showing, here the normal one.
    first.Complete();
    EXPECT_EQ(first.StoredState(), Challenge::kComplete);
    grid.ShowSubpage(ChallengesPage::kMirrorTab);
    // Asking again for the tab already chosen must neither turn the grid back nor start a second
    // turn.
    grid.ShowSubpage(ChallengesPage::kMirrorTab);
    // A full turn takes the scale from 1 to -1 at 4 units a second, half a second, so 36 frames
    // finish it.
    RunSeconds(0.6f);
    EXPECT_TRUE(grid.IsMirror());
    EXPECT_FALSE(grid.Turning());
    EXPECT_EQ(grid.subpageTransform->transform().LocalScale().x, -1);
    first.Complete();
    // The mirrored win adds to the normal one instead of replacing it. Challenge 2, won only in
    // this view, gets its own state below.
    EXPECT_EQ(first.StoredState(), Challenge::kBothComplete);
    ChallengeNumber(2).Complete();
    EXPECT_EQ(ChallengeNumber(2).StoredState(), Challenge::kMirrorComplete);
    grid.SetProgression();
    // Each view counts separately: two wins for challenge 1 and one for challenge 2, out of 30
    // challenges in two views.
    EXPECT_EQ(TextOf("Canvas/SafeArea/Menu/ChallengesPage/Sheet/Progression/Amount"), "3 / 60");
    grid.ShowSubpage("Normal");
    RunSeconds(0.6f);
    EXPECT_FALSE(grid.IsMirror());
    EXPECT_EQ(grid.subpageTransform->transform().LocalScale().x, 1);
}

TEST_F(ScreensTest, TheGridTurnsOverAndRepaintsOnceAsItPassesEdgeOn) {
    ChallengesPage& grid = *ChallengesPage::i();
    Challenge& second = ChallengeNumber(2);
    second.Complete();  // in the normal view: painted completed there
    grid.ShowSubpage(ChallengesPage::kMirrorTab);
    Step(15);  // a quarter of a second at 4 units a second: edge-on, not yet past it
    EXPECT_GT(grid.subpageTransform->transform().LocalScale().x, 0);
    // Still the completed colour of the normal view: the repaint waits until the cells are too
    // thin to see change.
    EXPECT_EQ(second.BaseImage()->GetColor(), Challenge::difficultyColors[0]);
    // The sixteenth frame takes the scale to 1 - 16 * 4 / 60, about -0.07, so the back now faces
    // the player.
    Step(1);
    EXPECT_LT(grid.subpageTransform->transform().LocalScale().x, 0);
    EXPECT_EQ(second.BaseImage()->GetColor(), Challenge::whiteColor) << "not done in the mirrored view";
}

TEST_F(ScreensTest, TheBarFillsAndColoursByRate) {
    // Each half of the rate has its own blend. 4 of 20 is 0.2, which is 0.4 of the way through the
    // first half: red is 0.906 - 0.4 * 0.016, about 0.8996. 15 of 20 is halfway through the
    // second, so red is midway between 0.890 and 0.467. A value above the maximum is cut down to
    // it.
    struct Case {
        int value, max;
        std::string text;
        bool filled;
        engine::Color colour;
    };
    // Orange (0.906, 0.612, 0.129) to yellow-green (0.890, 0.914, 0.306) over the first half, on to
    // green (0.467, 0.914, 0.310), and cyan once complete.
    const std::vector<Case> cases{
        {0, 20, "0 / 20", false, {}},
        {4, 20, "4 / 20", true, {0.89962f, 0.73256f, 0.2000f, 1}},
        {15, 20, "15 / 20", true, {0.67845f, 0.9137f, 0.30785f, 1}},
        {20, 20, "20 / 20", true, {0, 1, 1, 1}},
        {25, 20, "20 / 20", true, {0, 1, 1, 1}},
    };
    ProgressionBar& bar = *ChallengesPage::i()->progressionBar;
    for (const Case& c : cases) {
        bar.SetValue(c.value, c.max);
        EXPECT_EQ(bar.amount->GetText(), c.text);
        EXPECT_EQ(bar.fill->object().ActiveSelf(), c.filled) << c.text;
        // An empty bar hides its fill, so its colour is left unchecked and the case gives none.
        if (!c.filled) continue;
        engine::Color got = bar.fill->GetColor();
        EXPECT_NEAR(got.r, c.colour.r, 1e-4) << c.text;
        EXPECT_NEAR(got.g, c.colour.g, 1e-4) << c.text;
        EXPECT_NEAR(got.b, c.colour.b, 1e-4) << c.text;
    }
}

TEST_F(ScreensTest, TheBarShowsItsCountsAndHidesItsFillAtZero) {
    ProgressionBar& bar = *ChallengesPage::i()->progressionBar;
    bar.SetValue(0, 20);
    EXPECT_EQ(bar.amount->GetText(), "0 / 20");
    EXPECT_FALSE(bar.fill->object().ActiveSelf());
    bar.SetValue(25, 20);
    EXPECT_EQ(bar.amount->GetText(), "20 / 20");
    EXPECT_EQ(bar.fill->GetColor(), ProgressionBar::kDoneColor);
    bar.SetValue(10, 20);
    glm::vec2 size = bar.object().GetComponent<engine::ui::RectTransform>()->Size();
    auto* fill = bar.fill->object().GetComponent<engine::ui::RectTransform>();
    // The fill is never narrower than the bar is high; only the rest grows with the rate. In a bar
    // of 200 by 20, half full gives 20 + 0.5 * 180 = 110.
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, size.y + 0.5f * (size.x - size.y));
    // The shift is half the missing width: at 110 of 200 it is -45, which keeps the left ends
    // together when both are centred.
    EXPECT_FLOAT_EQ(fill->AnchoredPosition().x, -0.25f * (size.x - size.y));
}

TEST_F(ScreensTest, WithNoChallengeTheGridHidesItsBar) {
    // Destroyed at once, so the count on the next line finds none left.
    for (Challenge* c : Challenge::Enumerate()) engine::DestroyImmediate(&c->object());
    ChallengesPage::i()->SetProgression();
    // With a total of zero there is no rate to show, so the whole bar goes, not just the fill as
    // at zero wins.
    EXPECT_FALSE(ChallengesPage::i()->progressionBar->object().ActiveSelf());
}

TEST_F(ScreensTest, TheBadgeAnnouncesTheChallengesAfterTheThirdEndlessGame) {
    const std::string pin = "Canvas/SafeArea/Menu/MainMenu/Challenges/Pin";
    for (int game = 1; game <= 3; ++game) {
        // A run without a single point still counts as a game played.
        ScoreAndDie(0);
        ASSERT_TRUE(Click("NoThanks"));
        EXPECT_EQ(IsShown(pin), game == 3) << "after game " << game;
    }
    EXPECT_EQ(engine::Prefs::GetInt("Announced Challenges"), 1);
    // The badge counts all the challenges, as none has been looked at yet.
    EXPECT_EQ(TextOf(pin + "/Count"), "30");
    ASSERT_TRUE(Click("MainMenu/Challenges"));
    EXPECT_FALSE(IsShown(pin));
    // Opening the grid takes the badge away and marks the challenges as seen; number 5 stands for
    // the others.
    EXPECT_EQ(ChallengeNumber(5).StoredState(), Challenge::kAnnounced);
    EXPECT_EQ(engine::Prefs::GetInt("Mirror Announced"), 1);
}

TEST_F(ScreensTest, EverySoundButtonFollowsOneToggleAndTheMasterVolume) {
    std::vector<SoundButton*> buttons;
    for (SoundButton* b : engine::FindObjectsOfType<SoundButton>()) buttons.push_back(b);
    // With fewer than two buttons, the checks that they agree would prove nothing.
    ASSERT_GE(buttons.size(), 2u);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), SoundButton::kOnVolume);
    ASSERT_TRUE(Click("MainMenu/Sound"));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Audio On"), 0);
    for (SoundButton* b : buttons) EXPECT_FALSE(b->ShowsOn());
    // The static toggle must update every button just as a click on one of them does.
    SoundButton::TurnAll();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), SoundButton::kOnVolume);
    for (SoundButton* b : buttons) EXPECT_TRUE(b->ShowsOn());
    // The volume belongs to the listener, not to this scene, so it is put back for the tests that
    // follow.
    engine::AudioListener::SetVolume(1);
}

// Built on the plain fixture because the window size must be set before the game is entered, and
// ScreensTest enters in its SetUp.
TEST_F(SkyhoopPlay, OnATallScreenThePauseAndSoundButtonsRiseToNinetyPercent) {
    for (bool tall : {false, true}) {
        engine::Screen::SetWindowSize(1080, tall ? 2160 : 1920);
        Enter();
        for (const char* path : {"Canvas/SafeArea/Game/Pause", "Canvas/SafeArea/PauseScreen/Sound"}) {
            auto* rect = Find(path)->GetComponent<engine::ui::RectTransform>();
            EXPECT_EQ(rect->AnchorMin().y == PausePage::kTallAnchor &&
                          rect->AnchorMax().y == PausePage::kTallAnchor,
                      tall)
                << path;
            if (tall) {
                // No offset from the anchor, so the button sits exactly at that height.
                EXPECT_EQ(rect->AnchoredPosition().y, 0) << path;
            }
        }
        // Leaves for the launcher and lets the scene change finish. Enter stops waiting as soon as
        // the main scene is active, so the old one must be gone before the next size.
        ASSERT_TRUE(Click("BackMM"));
        Step(3);
    }
}

TEST(PausePageTest, OnlyScreensOfSeventeenToNineOrTallerCountAsTall) {
    struct Case {
        int width, height;
        bool tall;
    };
    // 2040 by 1080 is exactly 17 to 9 and does not count as tall; 2160, which is 18 to 9, does.
    for (const Case& c : std::vector<Case>{{1080, 2160, true},
                                           {1080, 1920, false},
                                           {1080, 2040, false},
                                           {1080, 2340, true},
                                           {1440, 1920, false}})
        EXPECT_EQ(PausePage::IsTall(c.width, c.height), c.tall) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace skyhoop::test
