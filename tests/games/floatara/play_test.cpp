// The play controller's states through the real scene and the launcher's scripted ad facade: title,
// start, play, the death with and without a video, the continue offer in game time, the continued
// play with its kept score and sections, the declined offer, the debug select and the way back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "floatara_fixture.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/rules/prefs_manager.h"
#include "games/floatara/screens/floatara_sound_manager.h"
#include "games/floatara/util/quillo_utils.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace floatara::test {
namespace {

using Game = FloataraGameController;

// Plays the real game scene through its buttons, touches and balloon contacts, and checks the
// interface, the clock and the static state that lives on when the scene is loaded again. A test
// usually scripts the ad answer first, starts play, ends it with a contact and lets game time run
// until the offer or the results appear. Both the step from death to results and a continue reload
// the scene, so object pointers taken before them go stale, while Game, Spawner and
// ScoreController statics carry over and decide how the new scene begins.
class PlayTest : public FloataraTest {
protected:
    // A video is loaded once the play has asked for one.
    void StartWithVideo() {
        // The answer is scripted before play starts, because starting is what asks for the video;
        // the three frames let the answer arrive.
        Ads("video-ready");
        StartPlay();
        Step(3);
        // A failed ASSERT in a helper leaves the helper only, and the calling test goes on.
        ASSERT_TRUE(launcher::AdsAll::Instance()->CheckVideoAvailable());
    }
    // Passes the 0.2 s of game time between a death and what follows it, then gives the offer or
    // the reloaded scene two frames to appear.
    void DieAndSettle() {
        HitBalloon();
        RunGameSeconds(0.25f);
        Step(2);
    }
    std::string Section(int nth) const {
        int n = 0;
        for (engine::Object* root : engine::SceneManager::ActiveScene()->RootObjects())
            if (root->transform().Find("LevelBack") && n++ == nth) return root->Name();
        return "<none>";
    }
    int Sections() const {
        int n = 0;
        for (engine::Object* root : engine::SceneManager::ActiveScene()->RootObjects())
            if (root->transform().Find("LevelBack")) ++n;
        return n;
    }
};

// Without section files nothing would fall while the score climbed and the way back stayed hidden.
TEST_F(PlayTest, WithoutSectionsTheTitleSaysSoAndKeepsTheWayBack) {
    const std::filesystem::path previous = engine::Resources::AssetRoot();
    // The process id keeps test processes that run at the same time from sharing, and deleting,
    // one directory.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() /
                                        ("floatara-no-sections-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    engine::Resources::SetAssetRoot(empty);
    QuilloUtils::openScene("Game");
    Step(3);
    // Put back before the first check, so that a failing check cannot leave the empty root to the
    // tests that follow.
    engine::Resources::SetAssetRoot(previous);
    std::filesystem::remove_all(empty);

    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "No sections under"));
    EXPECT_EQ(TextOf("Canvas/SafeArea/LogoUI"), GameUIController::kNoSectionsMessage);
    EXPECT_FALSE(IsShown("Canvas/SafeArea/StartButton"));
    EXPECT_TRUE(IsShown("Canvas/SafeArea/BackMM"));
    // Called directly because the button is hidden: the controller itself must refuse to start.
    // The 5 s are far more than the 0.4 s a start takes.
    Game::Instance()->startGame();
    RunGameSeconds(5);
    EXPECT_FALSE(Game::running);
    EXPECT_EQ(ScoreController::score, 0);
    // An empty scene under this name gives the way back somewhere to arrive.
    engine::SceneList::Add("MainScene", [] {});
    ASSERT_TRUE(Click("BackMM"));
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainScene");
}

TEST_F(PlayTest, TheFirstLoadShowsTheTitleAtThePlaySpeed) {
    EXPECT_TRUE(IsShown("Canvas/SafeArea/LogoUI"));
    EXPECT_FALSE(IsShown("Canvas/SafeArea/Restart"));
    EXPECT_TRUE(IsShown("Canvas/SafeArea/StartButton"));
    EXPECT_TRUE(IsShown("Canvas/SafeArea/BackMM"));
    EXPECT_FALSE(IsShown("Canvas/Contiune"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.2f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.01f);
    // The orthographic size is half the visible height: 800 / 450 * 7.5 / 2 = 6.667 units, which
    // makes the visible width 7.5 units on this screen.
    EXPECT_NEAR(engine::Camera::Main()->OrthographicSize(), 800.0f / 450.0f * 7.5f * 0.5f, 1e-4f);
    EXPECT_FALSE(Game::running);
    EXPECT_EQ(Sections(), 0);
}

TEST_F(PlayTest, TheStartButtonStartsPlayAfterPointFourSecondsOfGameTime) {
    ASSERT_TRUE(Click("StartButton"));
    // Click has already run a frame when the clock is read. At a time scale of 1.2 a frame is 0.02
    // s of game time, which the tolerance of 0.03 covers. The extra second in the loop's condition
    // ends the wait if play never starts.
    double clicked = engine::Time::State().time;
    while (!Game::running && engine::Time::State().time < clicked + 1) Step();
    EXPECT_NEAR(engine::Time::State().time - clicked, 0.4, 0.03)
        << "game time, a third of a second of real time";
    EXPECT_NEAR(ShieldAt().y, BalloonAt().y + 3, 1e-4f) << "the shield starts above the balloon";
    EXPECT_EQ(PrefsManager::getAttempt(), 1);
    // One more frame lets the button's removal and the first section show in the scene.
    Step();
    EXPECT_EQ(Find("Canvas/SafeArea/StartButton"), nullptr) << "the button goes when pressed";
    EXPECT_FALSE(Find("Ping"));
    EXPECT_FALSE(IsShown("Canvas/SafeArea/BackMM"));
    EXPECT_EQ(Sections(), 1);
    EXPECT_EQ(Section(0), "0") << "a new play starts with the first section";
    EXPECT_EQ(TextOf("Canvas/SafeArea/UIGroup/TopContainer/Level/LVL"), "0 /25");
}

TEST_F(PlayTest, TheScoreGrowsWithGameTime) {
    StartPlay();
    float start = ScoreController::score;
    RunGameSeconds(5);
    // The score grows by 0.75 a second of game time, so 5 s give 3.75.
    EXPECT_NEAR(ScoreController::score - start, 3.75f, 0.05f);
    // The display rounds 3.75 up to 4; it does not cut the fraction off.
    EXPECT_EQ(TextOf("Canvas/SafeArea/UIGroup/TopContainer/Score/Score"), "4");
}

TEST_F(PlayTest, SectionsFollowAtTheirPeriodWithoutRepeats) {
    ASSERT_TRUE(Click("StartButton"));
    while (!Game::running) Step();
    // The first section comes with the start of play, so the time to the second one is measured
    // from here.
    double spawned = engine::Time::State().time;
    // Nothing may end this play: the balloon takes no contacts.
    Find("Player")->GetComponent<engine::Collider2D>()->SetEnabled(false);
    while (Spawner::levelCount == 0 && engine::Time::State().time < spawned + 20) Step();
    EXPECT_NEAR(engine::Time::State().time - spawned, Spawner::kPeriod, 0.03);
    EXPECT_EQ(Sections(), 2);
    EXPECT_EQ(TextOf("Canvas/SafeArea/UIGroup/TopContainer/Level/LVL"), "1 /25");
    int next = Spawner::nextIndex;
    EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), Spawner::Instance()->levels[next].section->grad)
        << "the camera takes the colour of the section that comes next";
    std::vector<int> seen{0};
    for (int i = 0; i < 4; ++i) {
        // Read before the wait: this is the section that came last, and the wait then brings the
        // next one.
        int index = Spawner::lastIndex;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), index), 0) << "no repeat within a cycle";
        seen.push_back(index);
        RunGameSeconds(Spawner::kPeriod);
    }
    // One section had followed the first before the loop, and its four periods add four more.
    EXPECT_EQ(Spawner::levelCount, 5);
}

TEST_F(PlayTest, DeathWithoutAVideoStoresTheCutScoreAndReturnsToTheResults) {
    Ads("video-none");
    StartPlay();
    // The fraction tells the two treatments of a score apart: 10.6 is stored as a best of 10 but
    // shown as 11 on the results.
    ScoreController::score = 10.6f;
    HitBalloon();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
    // The physics step shrinks along with the slow motion, 0.01 * 0.2 = 0.002, so bodies still
    // move in small steps.
    EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.002f, 1e-6f);
    EXPECT_EQ(PrefsManager::getBest(), 10);
    EXPECT_TRUE(Find("Player/Sharpnels")->ActiveSelf());
    EXPECT_TRUE(IsShown("Canvas/Flash"));
    EXPECT_TRUE(capture_.Contains(std::string(36, 'v') + "1111"));
    RunGameSeconds(0.15f);
    EXPECT_TRUE(Find("Player")) << "the results wait 0.2 s of game time";
    // 0.25 s in all, past the 0.2 s wait; the two frames after it load the scene again with the
    // results.
    RunGameSeconds(0.1f);
    Step(2);
    // This flag survives the reload and makes the new scene show the results in place of the
    // title; rewarded is true again, so the next play may offer a video.
    EXPECT_TRUE(GameUIController::restarted);
    EXPECT_TRUE(Game::rewarded);
    EXPECT_TRUE(IsShown("Canvas/SafeArea/Restart"));
    EXPECT_FALSE(IsShown("Canvas/SafeArea/LogoUI"));
    EXPECT_EQ(TextOf("Canvas/SafeArea/Restart/BigScore"), "11");
    EXPECT_EQ(TextOf("Canvas/SafeArea/Restart/Trophy/Best"), "10");
    EXPECT_EQ(TextOf("Canvas/SafeArea/Restart/Score/Score"), "#1");
    EXPECT_EQ(TextOf("Canvas/SafeArea/Restart/Level/LVL"), "0 /25");
    EXPECT_FALSE(Game::running);
}

TEST_F(PlayTest, TheBalloonBurstsIntoFragmentsThatFlyApart) {
    Ads("video-none");
    StartPlay();
    engine::Object* sharpnels = Find("Player/Sharpnels");
    // Taken before the burst as the fixed point from which the flight of the pieces is measured.
    glm::vec3 centre = sharpnels->transform().Position();
    HitBalloon();
    EXPECT_FALSE(Find("Player")->GetComponent<engine::SpriteRenderer>()->Enabled());
    // Stays below the 0.2 s after which the scene is loaded again, since the pointer to the pieces
    // would not outlive that.
    RunGameSeconds(0.15f);
    for (auto& piece : sharpnels->Children()) {
        glm::vec3 p = piece->transform().Position();
        EXPECT_GT(glm::length(p - centre), 0.8f) << "thrown outwards from the centre";
    }
}

TEST_F(PlayTest, ASecondContactInTheSameStepStartsNoSecondDeath) {
    Ads("video-none");
    StartPlay();
    HitBalloon();
    // No frame runs between the two contacts. A second death would shrink the step once more, to
    // 0.0004.
    HitBalloon();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f) << "the slow motion is not slowed again";
    EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.002f, 1e-6f);
}

TEST_F(PlayTest, DeathWithAVideoOpensTheOfferInGameTimeAndItStays) {
    StartWithVideo();
    HitBalloon();
    RunGameSeconds(0.15f);
    EXPECT_FALSE(IsShown("Canvas/Contiune"));
    RunGameSeconds(0.1f);
    EXPECT_TRUE(IsShown("Canvas/Contiune"));
    // Play almost stands still behind the offer, while the physics step is back at its normal
    // 0.01.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.001f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.01f);
    EXPECT_FALSE(Game::running);
    EXPECT_FALSE(Spawner::Instance()->IsSpawning());
    EXPECT_FALSE(GameUIController::restarted);
    // Ten seconds of real time, but only 0.01 s of game time at this scale.
    Step(600);
    EXPECT_TRUE(IsShown("Canvas/Contiune")) << "the offer waits for one of its controls";
}

TEST_F(PlayTest, ThePaidVideoContinuesWithTheScoreAndSectionsKept) {
    StartWithVideo();
    RunGameSeconds(3);
    ScoreController::score = 42.2f;
    // Writes the state of a longer run directly into the statics: six sections passed, three used,
    // the ninth index last. All of it has to outlast the reload that the video's reward brings.
    Spawner::levelCount = 6;
    Spawner::doneLevels = {0, 4, 9};
    Spawner::lastIndex = 9;
    DieAndSettle();
    ASSERT_TRUE(IsShown("Canvas/Contiune"));
    ASSERT_TRUE(Click("Watch"));
    // The order matters: the click opens the video, the script then reports the reward, and the
    // frames after it deliver the reward and load the scene.
    launcher::AdsPump::Script("reward");
    Step(4);
    EXPECT_TRUE(capture_.Contains("contiuned"));
    EXPECT_TRUE(Game::running) << "the reload starts at once";
    // The offer is now used up; false here is what keeps the next death from making another one.
    EXPECT_FALSE(Game::rewarded);
    EXPECT_TRUE(Game::fastStart);
    EXPECT_FALSE(IsShown("Canvas/SafeArea/StartButton"));
    EXPECT_FALSE(IsShown("Canvas/SafeArea/LogoUI"));
    EXPECT_FALSE(IsShown("Background/StartBackground"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.2f);
    // Play is already running again, and a few frames at 0.75 points a second add less than 0.1.
    EXPECT_NEAR(ScoreController::score, 42.2f, 0.1f);
    EXPECT_EQ(Spawner::levelCount, 6);
    EXPECT_EQ(Section(0), std::to_string(Spawner::lastIndex)) << "the section the balloon died in comes back";
    EXPECT_EQ(PrefsManager::getAttempt(), 2) << "a continued start counts";
    EXPECT_EQ(engine::FindObjectsOfType<ScoreController>(true).size(), 1u)
        << "one score display after reloads";
    engine::Color dying = Spawner::Instance()->levels[9].section->grad;
    EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), dying);
    auto* balloon = Find("Player")->GetComponent<engine::Collider2D>();
    balloon->SetEnabled(false);  // nothing ends this play while the colour is watched
    RunGameSeconds(11.5f);
    EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), dying) << "the section's colour holds for 12 s";
    // 12.1 s in all, so the colour has just passed on to the section that comes next.
    RunGameSeconds(0.6f);
    EXPECT_EQ(engine::Camera::Main()->BackgroundColor(),
              Spawner::Instance()->levels[Spawner::nextIndex].section->grad);
    // Back on before the death below, which needs the balloon to take a contact.
    balloon->SetEnabled(true);
    // Only membership is checked, because sections that came since the continue may have been
    // added to the list.
    for (int used : {0, 4, 9})
        EXPECT_NE(std::find(Spawner::doneLevels.begin(), Spawner::doneLevels.end(), used),
                  Spawner::doneLevels.end());

    // No second offer in the same run, even with a video ready; the results offer one again.
    Ads("video-ready");
    DieAndSettle();
    EXPECT_FALSE(IsShown("Canvas/Contiune"));
    EXPECT_TRUE(IsShown("Canvas/SafeArea/Restart"));
    EXPECT_TRUE(Game::rewarded);
    EXPECT_TRUE(capture_.Contains(std::string(36, 'v')));
}

TEST_F(PlayTest, DecliningTheOfferGoesToTheResultsAndKeepsTheNextOffer) {
    StartWithVideo();
    DieAndSettle();
    ASSERT_TRUE(IsShown("Canvas/Contiune"));
    ASSERT_TRUE(Click("NoThanks"));
    Step(2);
    EXPECT_TRUE(IsShown("Canvas/SafeArea/Restart"));
    EXPECT_TRUE(IsShown("Canvas/SafeArea/BackMM"));
    // Declining does not use the offer up: the flag stays true for the next play.
    EXPECT_TRUE(Game::rewarded);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.2f);
    // A new play from the results starts from zero.
    ScoreController::score = 30;
    StartPlay();
    EXPECT_NEAR(ScoreController::score, 0, 0.1f);
    EXPECT_EQ(Spawner::levelCount, 0);
    // The declined offer was no start of its own; the two attempts are the first play and this
    // one.
    EXPECT_EQ(PrefsManager::getAttempt(), 2);
}

TEST_F(PlayTest, TheDeathRayNamesTheSectionUnderTheBalloon) {
    Ads("video-none");
    StartPlay();
    // By now the first section has moved under the balloon, where the ray can meet it.
    RunGameSeconds(6.5f);
    ASSERT_TRUE(Game::running);
    // A wrong index on purpose: the 0 expected below can then only come from the section that the
    // ray hit.
    Spawner::lastIndex = 5;
    HitBalloon();
    EXPECT_EQ(Spawner::lastIndex, 0);
    EXPECT_TRUE(capture_.Contains("hit  LevelBack  0   0"));
}

TEST_F(PlayTest, TheBurstHidesTheWholeBalloonAndShowsItsPieces) {
    Ads("video-none");
    StartPlay();
    engine::Object* balloon = Find("Player");
    // Makes sure there are several sprites to hide, so the loop below cannot pass on a balloon of
    // one part.
    ASSERT_GE(balloon->GetComponentsInChildren<engine::SpriteRenderer>().size(), 3u)
        << "body, shine, knot...";
    HitBalloon();
    engine::Transform* pieces = balloon->transform().Find("Sharpnels");
    int shownPieces = 0;
    for (auto* sprite : balloon->GetComponentsInChildren<engine::SpriteRenderer>()) {
        // The pieces hang under the balloon and turn up in the same list, but they must be shown
        // while the rest is hidden.
        if (sprite->transform().IsChildOf(pieces)) {
            shownPieces += sprite->Enabled() ? 1 : 0;
            continue;
        }
        EXPECT_FALSE(sprite->Enabled()) << sprite->object().Path();
    }
    EXPECT_GT(shownPieces, 0);
}

TEST_F(PlayTest, APlayStartedFromTheResultsFadesTheWholeResultsAway) {
    Ads("video-none");
    StartPlay();
    DieAndSettle();
    ASSERT_TRUE(IsShown("Canvas/SafeArea/Restart/Trophy/Star"));
    // The second start, this time with the results on screen, begins their fade.
    StartPlay();
    RunGameSeconds(Game::fadeTime);
    for (const char* path : {"Canvas/SafeArea/Restart/Trophy/Star", "Canvas/SafeArea/Restart/Trophy/Best",
                             "Canvas/SafeArea/Restart/BigScore", "Canvas/SafeArea/Restart/GameOver"}) {
        engine::Object* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* image = o->GetComponent<engine::ui::Image>();
        auto* text = o->GetComponent<engine::ui::Text>();
        // A path holds either an image or a text; both kinds, and children as well as
        // grandchildren of the results, have to reach zero.
        EXPECT_FLOAT_EQ(image ? image->GetColor().a : text->GetColor().a, 0) << path;
    }
}

TEST_F(PlayTest, AnAttemptCountAtTheIntLimitStaysThereAndTheResultsStayReadable) {
    // Set before the start, which adds one to the count. Past the largest int that sum would
    // overflow, so the count has to stay where it is.
    engine::Prefs::SetInt("attempt", std::numeric_limits<int>::max());
    engine::Prefs::SetInt("best", std::numeric_limits<int>::max());
    Ads("video-none");
    StartPlay();
    EXPECT_EQ(PrefsManager::getAttempt(), std::numeric_limits<int>::max());
    DieAndSettle();
    ASSERT_TRUE(IsShown("Canvas/SafeArea/Restart"));
    // 2147483647 is shortened to 2.1B, which keeps the figure readable; the best stays too, as the
    // new score is lower.
    EXPECT_EQ(TextOf("Canvas/SafeArea/Restart/Score/Score"), "#2.1B");
    EXPECT_EQ(TextOf("Canvas/SafeArea/Restart/Trophy/Best"), "2.1B");
}

TEST_F(PlayTest, ADeathRayOnAnUnnamedSectionKeepsTheLastSection) {
    Ads("video-none");
    StartPlay();
    RunGameSeconds(6.5f);
    // The three ways a name can fail to be a section: no number, a number beyond the 25 sections,
    // and a negative one.
    for (const char* name : {"Section", "99", "-1"}) {
        for (engine::Object* root : engine::SceneManager::ActiveScene()->RootObjects())
            if (root->transform().Find("LevelBack")) root->SetName(name);
        Spawner::lastIndex = 5;
        // Switched on before each contact, so that a collider left off by the previous death
        // cannot swallow it. No frame runs between the passes, so the scene and its sections stay
        // the same.
        Find("Player")->GetComponent<engine::Collider2D>()->SetEnabled(true);
        HitBalloon();
        EXPECT_EQ(Spawner::lastIndex, 5) << name;
    }
}

TEST_F(PlayTest, TheDebugSelectFixesEverySectionAndIgnoresOtherText) {
    auto* field = Find("Canvas/SafeArea/Debug/InputField")->GetComponent<engine::ui::InputField>();
    // Valid numbers run from 0 to 24, so 25 is the first one too many; -1 is the value for no
    // chosen section.
    for (const char* bad : {"abc", "25", "-2", ""}) {
        field->SetText(bad);
        GameUIController::Instance()->openTutorial();
        Step(2);
        EXPECT_EQ(Game::level, -1) << bad;
        EXPECT_TRUE(Game::rewarded) << bad;
        // openTutorial loads the scene again, and the old field goes with it, so it has to be
        // looked up anew for the next text.
        field = Find("Canvas/SafeArea/Debug/InputField")->GetComponent<engine::ui::InputField>();
    }
    field->SetText("7");
    GameUIController::Instance()->openTutorial();
    Step(2);
    EXPECT_EQ(Game::level, 7);
    // A fixed section also switches the continue offer off for the play that follows.
    EXPECT_FALSE(Game::rewarded);
    StartPlay();
    EXPECT_EQ(Section(0), "7");
    EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), Spawner::Instance()->levels[7].section->grad);
    // Nothing may end this play: the balloon takes no contacts.
    Find("Player")->GetComponent<engine::Collider2D>()->SetEnabled(false);
    // One period brings the second section, which must be 7 again although it has just been used;
    // the colour of the next one is then the same as well.
    RunGameSeconds(Spawner::kPeriod);
    ASSERT_TRUE(Game::running);
    ASSERT_EQ(Sections(), 2);
    EXPECT_EQ(Section(1), "7");
    EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), Spawner::Instance()->levels[7].section->grad);
}

TEST_F(PlayTest, ATapOnTheTitleOpensTheDebugSelectAndASecondClosesIt) {
    ASSERT_FALSE(IsShown("Canvas/SafeArea/Debug"));
    // Half the width and 0.82 of the height is pixel 225, 656 from the bottom left, on the title
    // and clear of the start button.
    TapAt({0.5f, 0.82f});
    EXPECT_TRUE(IsShown("Canvas/SafeArea/Debug"));
    EXPECT_FALSE(Game::running) << "the title is not the start button";
    TapAt({0.5f, 0.82f});
    EXPECT_FALSE(IsShown("Canvas/SafeArea/Debug"));
}

// The results screen on the three screen shapes: its title, its figures and its start button keep
// clear of each other, with the score on screen.
TEST_F(PlayTest, TheResultsKeepClearOfEachOtherOnEveryScreenShape) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{450, 800}, Case{360, 780}, Case{480, 640}}) {
        // The size is set before the scene is opened, so the layout is built for this shape.
        engine::Screen::SetWindowSize(c.width, c.height);
        // Brings up the results without playing and dying for each shape.
        GameUIController::restarted = true;
        QuilloUtils::openScene("Game");
        Step(3);
        ASSERT_TRUE(IsShown("Canvas/SafeArea/Restart"));
        // Looks the object up on each call, because every case loads a new scene.
        auto rect = [&](const char* path) {
            return Find(path)->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        };
        engine::Rect title = rect("Canvas/SafeArea/Logo"), results = rect("Canvas/SafeArea/Restart"),
                     start = rect("Canvas/SafeArea/StartButton");
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FALSE(title.Overlaps(results));
        EXPECT_FALSE(results.Overlaps(start));
        // Screen rectangles count y from the bottom: the results must begin above the lower edge
        // and the title end below the upper one.
        EXPECT_GT(results.y, 0);
        EXPECT_LT(title.y + title.height, static_cast<float>(c.height));
    }
}

TEST_F(PlayTest, TheContinueEntryClearsTheFlagFirstAndNeedsTheController) {
    const launcher::GameEntry* entry = launcher::GameRegistry::Find(launcher::MainAll::kPlayFloatara);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->scene, "FloataraGame");
    // Leaves the game, so that the continue entry is called with no controller alive.
    engine::SceneManager::LoadScene("Boot");
    Step(2);
    ASSERT_EQ(GameUIController::Instance(), nullptr) << "a weak handle";
    entry->continueEntry();
    Step(2);
    // The flag is cleared even without a controller, but the continued start is not set up and the
    // scene stays the same.
    EXPECT_FALSE(Game::rewarded);
    EXPECT_FALSE(Game::fastStart);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Boot");
}

TEST_F(PlayTest, LeavingRestoresTheTimeScaleTheStepAndStopsTheMusic) {
    engine::SceneList::Add("LoadingBackMM", [] {});
    StartWithVideo();
    // Leaves from the offer, where the time scale is at its most extreme: if it were not restored,
    // the launcher would run at a thousandth of its speed.
    DieAndSettle();
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.001f);
    ASSERT_NE(FloataraSoundManager::Instance(), nullptr);
    launcher::MainAll::BackMM();
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingBackMM");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    // The launcher's own step; the game runs with 0.01.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(FloataraSoundManager::Instance(), nullptr);
}

TEST_F(PlayTest, TheBackButtonTakesTheLaunchersBackRoad) {
    // Registers the launcher's real scenes, so the button's whole way is taken rather than ending
    // in an empty scene.
    launcher::RegisterLauncherScenes();
    ASSERT_NE(FloataraSoundManager::Instance(), nullptr);
    TapAt({0.1f, 0.94f});  // the back button, top left
    // One load leads to another here, MainScene and then the back scene, so a single frame would
    // be too few.
    Step(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), launcher::kBackScene) << "through MainScene";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(FloataraSoundManager::Instance(), nullptr) << "the game's music went with it";
}

}  // namespace
}  // namespace floatara::test
