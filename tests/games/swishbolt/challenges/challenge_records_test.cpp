/*
 * Covers the challenge data from text to storage: parsing list records, building the coloured
 * descriptions, the rules the shipped list has to meet, and how ChallengeManager starts, completes
 * and remembers challenges. The parse tests pair each malformed text with the message it logs and
 * check that good records survive beside it. The storage tests replace the real modes with one
 * that counts calls, so a started or ended attempt shows up as a number. Completion is kept in the
 * preferences under the challenge id, and an endless challenge keeps its best score there instead;
 * the restart test reads both back from disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "games/swishbolt/challenges/challenge_endless.h"
#include "games/swishbolt/challenges/challenge_list.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/challenges/swishbolt_challenge.h"
#include "games/swishbolt/modes/mode_names.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/game_mode.h"
#include "games/swishbolt/screens/challenge_hooks.h"

namespace swishbolt {
namespace {

// A record that is playable as it stands: the mode is the one the storage fixture registers, and
// the default time of -1 means no timer.
ChallengeRecord Record(std::string id, int objective, float time = -1,
                       Difficulty difficulty = Difficulty::Easy) {
    ChallengeRecord r;
    r.id = std::move(id);
    r.mode = "NormalLike";
    r.title = "T";
    r.objective = objective;
    r.time = time;
    r.difficulty = difficulty;
    return r;
}

TEST(ChallengeDescriptionTest, ObjectiveInTheDifficultyColourAndTheTime) {
    struct Case {
        Difficulty difficulty;
        float time;
        std::string expected;
    };
    // The cast value 7 is outside the three difficulties and falls back to white. Times print
    // without padding, so 30 gives "30" and 2.5 gives "2.5", and any negative time counts as no
    // timer, not just -1.
    const Case cases[] = {
        {Difficulty::Easy, 30, "Get <color=#2AFFFFFF>20</color> in 30 s, <color=#2AFFFFFF>20</color>!"},
        {Difficulty::Medium, 30, "Get <color=#FFB402FF>20</color> in 30 s, <color=#FFB402FF>20</color>!"},
        {Difficulty::Hard, 2.5f, "Get <color=#FF292BFF>20</color> in 2.5 s, <color=#FF292BFF>20</color>!"},
        {static_cast<Difficulty>(7), 0.1f,
         "Get <color=#FFFFFFFF>20</color> in 0.1 s, <color=#FFFFFFFF>20</color>!"},
        // No timer: {T} stays as written.
        {Difficulty::Easy, -1, "Get <color=#2AFFFFFF>20</color> in {T} s, <color=#2AFFFFFF>20</color>!"},
        {Difficulty::Easy, -3, "Get <color=#2AFFFFFF>20</color> in {T} s, <color=#2AFFFFFF>20</color>!"},
    };
    for (const Case& c : cases) {
        SwishboltChallenge challenge(Record("d", 20, c.time, c.difficulty));
        // {X} stands here twice because both occurrences have to be replaced, not just the first.
        challenge.description = "Get {X} in {T} s, {X}!";
        EXPECT_EQ(challenge.GetDescription(), c.expected);
    }
}

TEST(ChallengeDescriptionTest, WithoutTimePlaceholderOrWithoutDescription) {
    SwishboltChallenge challenge(Record("d", 5, 30, Difficulty::Medium));
    challenge.description = "Score {X}.";
    EXPECT_EQ(challenge.GetDescription(), "Score <color=#FFB402FF>5</color>.");
    // An absent description gives nullopt rather than an empty string, so a caller has to check
    // before dereferencing.
    challenge.description.reset();
    EXPECT_EQ(challenge.GetDescription(), std::nullopt);
    EXPECT_EQ(challenge.GetTitle(), "T");
}

TEST(ChallengeListParseTest, ReadsEveryField) {
    engine::LogCapture log;
    // One record with each optional field set, one with the bare minimum, and one endless. The
    // extra spaces around "Perfect" check that values are trimmed, and the flags line that a comma
    // separates several flags.
    auto records = ChallengeList::Parse(
        "# comment\n"
        "[sb.a]\n"
        "mode = PerfectOrDie\n"
        "title =  Perfect  \n"
        "description = Swish {X} in {T}\n"
        "objective = 7\n"
        "time = 12.5\n"
        "difficulty = hard\n"
        "flags = normal-timer, reset-on-continue\n"
        "ball = FIRE\n"
        "\n"
        "[sb.b]\n"
        "mode = CutTheRope\n"
        "title = B\n"
        "objective = 1\n"
        "[sb.best]\n"
        "kind = endless\n"
        "mode = NormalLike\n"
        "title = Best\n"
        "score-key = BestKey\n",
        "list");
    ASSERT_EQ(records.size(), 3u);
    const ChallengeRecord& a = records[0];
    EXPECT_EQ(a.id, "sb.a");
    EXPECT_EQ(a.mode, "PerfectOrDie");
    EXPECT_EQ(a.title, "Perfect");
    EXPECT_EQ(a.description, "Swish {X} in {T}");
    EXPECT_EQ(a.objective, 7);
    EXPECT_FLOAT_EQ(a.time, 12.5f);
    EXPECT_EQ(a.difficulty, Difficulty::Hard);
    EXPECT_TRUE(a.useNormalGameTimer);
    EXPECT_TRUE(a.resetOnContinue);
    EXPECT_EQ(a.specialBall, "FIRE");
    const ChallengeRecord& b = records[1];
    // Fields left out take their defaults: no timer, Easy, no description and both flags off.
    EXPECT_EQ(b.time, -1);
    EXPECT_EQ(b.difficulty, Difficulty::Easy);
    EXPECT_FALSE(b.description);
    EXPECT_FALSE(b.useNormalGameTimer || b.resetOnContinue);
    // The endless section gives no objective and is kept all the same, whereas an ordinary
    // challenge without one is dropped.
    EXPECT_EQ(records[2].kind, ChallengeRecord::Kind::Endless);
    EXPECT_EQ(records[2].scorePrefKey, "BestKey");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST(ChallengeListParseTest, UnplayableChallengesAreLeftOutAndLogged) {
    const std::string good = "mode = NormalLike\ntitle = t\nobjective = 3\n";
    struct Case {
        std::string text;
        std::string logged;
    };
    // Rows that add a line after the good text repeat or extend a valid record, so the bad value
    // alone decides: "3x" is refused rather than read as 3, and "nan" is refused although common
    // number parsers accept it. "Challenge 1" and "Challenge x" are both refused, so the prefix
    // matters and not the number after it.
    const Case cases[] = {
        {"[Challenge 1]\n" + good, "another game's keys"},
        {"[Challenge x]\n" + good, "another game's keys"},
        {"[]\n" + good, "no id"},
        {"[x]\nmode = Nope\ntitle = t\nobjective = 3\n", "unknown mode 'Nope'"},
        {"[x]\ntitle = t\nobjective = 3\n", "no mode"},
        {"[x]\nmode = NormalLike\nobjective = 3\n", "no title"},
        {"[x]\nmode = NormalLike\ntitle = t\n", "no objective"},
        {"[x]\nmode = NormalLike\ntitle = t\nobjective = 0\n", "at least 1"},
        {"[x]\n" + good + "objective = 3x\n", "objective is not a whole number"},
        {"[x]\n" + good + "time = soon\n", "time is not a number"},
        {"[x]\n" + good + "time = nan\n", "time is not a number"},
        {"[x]\n" + good + "kind = weird\n", "unknown kind"},
        {"[x\n" + good, "without ']'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        // A valid section follows each bad one. It has to come through alone, which shows that a
        // rejected record, even one with an unclosed header, neither stops the parser nor leaks
        // its keys into the next.
        auto records = ChallengeList::Parse(c.text + "[ok]\n" + good, "list");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].id, "ok");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
    }
}

TEST(ChallengeListParseTest, DuplicatesAndStrayLinesAreLoggedTheRestIsKept) {
    engine::LogCapture log;
    auto records = ChallengeList::Parse(
        "stray = 1\n"
        "[a]\nmode = NormalLike\ntitle = first\nobjective = 3\ncolour = red\nflags = normal-timer, odd\n"
        "difficulty = brutal\njust words\n"
        "[a]\nmode = NormalLike\ntitle = second\nobjective = 3\n",
        "list");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].title, "first");
    // The unknown flag "odd" is skipped without losing normal-timer beside it, and the unknown
    // difficulty leaves the default Easy; neither costs the record its place.
    EXPECT_TRUE(records[0].useNormalGameTimer);
    EXPECT_EQ(records[0].difficulty, Difficulty::Easy);
    for (const char* logged :
         {"list:1: line outside", "unknown key 'colour'", "unknown flag 'odd'", "unknown difficulty 'brutal'",
          "without '='", "list:10: challenge 'a' left out"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, logged)) << logged;
}

TEST(ChallengeListParseTest, MissingResourceIsAnEmptyList) {
    // An unknown resource is logged as an error, unlike the warnings for bad records, and the
    // caller still gets a usable empty list.
    engine::LogCapture log;
    EXPECT_TRUE(ChallengeList::Load("swishbolt/no-such-list").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Challenge list not found: swishbolt/no-such-list"));
}

// Guards the data file itself, so an edit to the shipped list that breaks one of these rules fails
// here and not in the game.
TEST(ShippedChallengeListTest, LoadsCleanlyWithTwoPerModeOrderedEasyToHard) {
    engine::LogCapture log;
    auto records = ChallengeList::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    EXPECT_GE(records.size(), 28u);

    std::map<std::string, int> perMode;
    std::set<std::string> ids;
    int lastDifficulty = 0;
    for (const ChallengeRecord& r : records) {
        SCOPED_TRACE(r.id);
        ++perMode[r.mode];
        // insert returns false in second for an id already seen. A repeated id would make two
        // challenges share one stored completion.
        EXPECT_TRUE(ids.insert(r.id).second);
        EXPECT_FALSE(r.id.starts_with("Challenge "));
        EXPECT_NE(r.id, "ChallengeEndless");
        // Difficulties may repeat but not go down, so all Easy entries come before Medium and
        // those before Hard.
        EXPECT_GE(static_cast<int>(r.difficulty), lastDifficulty);
        lastDifficulty = static_cast<int>(r.difficulty);
        ASSERT_TRUE(r.description);
        EXPECT_NE(r.description->find("{X}"), std::string::npos);
        // {T} only where there is a time to show, and never beside the refilled normal timer.
        bool showsTime = r.description->find("{T}") != std::string::npos;
        EXPECT_EQ(showsTime, r.time > 0 && !r.useNormalGameTimer);
    }
    // Indexing the map creates a zero for a mode the list lacks, so a missing mode fails this
    // comparison instead of being passed over.
    for (std::string_view mode : kChallengeModeNames) EXPECT_GE(perMode[std::string(mode)], 2) << mode;
}

// A mode that only counts the calls the manager makes on it.
class CountingMode : public GameMode {
public:
    // Static because each load creates a fresh mode object: the counts have to outlive any one
    // instance. They also outlive a test, which is why the fixture sets them back to zero.
    static inline int inits = 0, starts = 0, overs = 0;
    void InitMode() override { ++inits; }
    void GameStart() override { ++starts; }
    void GameOver() override { ++overs; }
    void GameExit() override {}
    void DestroyMode() override {}
    void OnScoring(Ball*, Hoop*, bool) override {}
    void OnTouchGround(Ball*) override {}
};

// Gives each test an empty in-memory store, a game manager and a counting mode registered under
// NormalLike. The members log_ and rt_ are built before the constructor body, so a runtime exists
// by the time objects are created.
class ChallengeStorageTest : public ::testing::Test {
protected:
    ChallengeStorageTest() {
        engine::Prefs::Use(engine::PrefStore::InMemory());
        CountingMode::inits = CountingMode::starts = CountingMode::overs = 0;
        // This is the one mode template registered here, so a record naming another mode has
        // nothing to start from.
        engine::Templates::Register(ModeTemplatePath("NormalLike"), [] {
            engine::Object* o = engine::Object::Create("Counting");
            o->AddComponent<CountingMode>();
            return o;
        });
        engine::Object::Create("Game")->AddComponent<NormalGameManager>();
    }
    ~ChallengeStorageTest() override {
        // The registry and the store are shared by the whole program. They are cleared while rt_
        // still stands, since members are destroyed after this body, so nothing carries over to
        // the next test.
        engine::Templates::Clear();
        engine::Prefs::Use(nullptr);
    }

    // Stored completions are already applied when this returns, with no frame needed, so a test
    // has to write its preferences before calling it.
    ChallengeManager* MakeManager(std::vector<ChallengeRecord> records) {
        return engine::Object::Create("Challenges")->AddComponent<ChallengeManager>(std::move(records));
    }

    engine::LogCapture log_;
    engine::Runtime rt_;
};

TEST_F(ChallengeStorageTest, AnyStoredValueUnderTheIdCountsAsComplete) {
    engine::Prefs::SetString("sb.b", "whatever");
    // A stored 0 still counts: the presence of the key decides, not its value or type. Two of
    // three are therefore complete, which gives the share 2/3 below.
    engine::Prefs::SetInt("sb.c", 0);
    ChallengeManager* manager = MakeManager({Record("sb.a", 3), Record("sb.b", 3), Record("sb.c", 3)});
    ASSERT_EQ(manager->GetChallengeCount(), 3);
    EXPECT_FALSE(manager->Challenges()[0]->isComplete);
    EXPECT_TRUE(manager->Challenges()[1]->isComplete);
    EXPECT_TRUE(manager->Challenges()[2]->isComplete);
    EXPECT_EQ(manager->GetCompleteChallengeCount(), 2);
    EXPECT_EQ(manager->Challenges()[0]->object().Parent(), &manager->object());
    EXPECT_EQ(ChallengeManager::Instance(), manager);
    EXPECT_FLOAT_EQ(ChallengeProgress::CompletedShare(), 2.0f / 3.0f);
}

TEST_F(ChallengeStorageTest, LoadingHandsAFreshModeToTheGameAndTheObjectiveEndsIt) {
    ChallengeManager* manager = MakeManager({Record("sb.a", 3), Record("sb.b", 3)});
    SwishboltChallenge* a = manager->Challenges()[0].get();
    // A score left over from an earlier attempt, which loading has to put back to 0; otherwise 7
    // would already be past the objective of 3.
    a->score = 7;
    manager->LoadChallenge(a);
    EXPECT_EQ(manager->CurrentChallenge(), a);
    EXPECT_EQ(a->score, 0);
    EXPECT_EQ(CountingMode::inits, 1);
    EXPECT_EQ(CountingMode::starts, 1);
    ASSERT_NE(dynamic_cast<CountingMode*>(GameManager::Instance()->CurrentGameMode()), nullptr);

    // 2 points are short of the objective of 3, so nothing ends. One more reaches it exactly, and
    // that same call completes the challenge, stores 1 under its id and ends the mode.
    a->AddPoints(2);
    EXPECT_FALSE(a->isComplete);
    EXPECT_EQ(CountingMode::overs, 0);
    EXPECT_EQ(manager->GetCompleteChallengeCount(), 0);
    a->AddPoints(1);
    EXPECT_TRUE(a->isComplete);
    EXPECT_EQ(CountingMode::overs, 1);
    EXPECT_EQ(engine::Prefs::GetInt("sb.a", -1), 1);
    EXPECT_EQ(manager->GetCompleteChallengeCount(), 1);

    // Played again and failed: the completion stays.
    manager->LoadChallenge(a);
    // 1 of 3 points, then an explicit end: the mode is ended a second time, but a failed replay
    // does not take back the stored completion.
    a->AddPoints(1);
    manager->ChallengeOver();
    EXPECT_EQ(CountingMode::overs, 2);
    EXPECT_TRUE(a->isComplete);
    EXPECT_TRUE(engine::Prefs::HasKey("sb.a"));
    EXPECT_FALSE(engine::Prefs::HasKey("sb.b"));
}

TEST_F(ChallengeStorageTest, AChallengeWithoutItsModeIsLoggedAndNothingStarts) {
    ChallengeRecord broken = Record("sb.x", 3);
    // A valid mode name for which no template is registered in this fixture.
    broken.mode = "CutTheRope";
    ChallengeManager* manager = MakeManager({broken});
    manager->LoadChallenge(manager->Challenges()[0].get());
    // Null is accepted and changes nothing, so after both calls no challenge and no mode is
    // current.
    manager->LoadChallenge(nullptr);
    EXPECT_EQ(manager->CurrentChallenge(), nullptr);
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Challenge sb.x cannot start"));
    // With nothing loaded, ending an attempt is a logged no-op rather than a crash.
    manager->ChallengeOver();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "no challenge under way"));
}

TEST_F(ChallengeStorageTest, NegativePointsNeverEndTheAttempt) {
    ChallengeManager* manager = MakeManager({Record("sb.a", 1)});
    SwishboltChallenge* a = manager->Challenges()[0].get();
    manager->LoadChallenge(a);
    // Written straight into the field, so no completion check runs although 5 is past the
    // objective of 1. Adding -5 then lands on 0 without ending the attempt, and SetPoints(1) shows
    // that setting a score does run the check.
    a->score = 5;
    a->AddPoints(-5);
    EXPECT_EQ(a->score, 0);
    EXPECT_EQ(CountingMode::overs, 0);
    a->SetPoints(1);
    EXPECT_TRUE(a->isComplete);
    EXPECT_EQ(CountingMode::overs, 1);
}

TEST_F(ChallengeStorageTest, EndlessKeepsItsBestAndNeverCompletes) {
    engine::Prefs::SetInt("Best", 4);
    ChallengeRecord endless = Record("sb.endless", 0);
    endless.kind = ChallengeRecord::Kind::Endless;
    endless.scorePrefKey = "Best";
    ChallengeManager* manager = MakeManager({endless});
    SwishboltChallenge* e = manager->Challenges()[0].get();
    ASSERT_NE(dynamic_cast<ChallengeEndless*>(e), nullptr);
    // For an endless challenge the objective is the best score so far, read from its own key.
    EXPECT_EQ(e->objective, 4);
    manager->LoadChallenge(e);
    // 3 is below the best of 4, so nothing moves. The next 3 makes 6, which becomes the new
    // objective and is stored at once. Reaching it neither validates nor ends the attempt.
    e->AddPoints(3);
    EXPECT_EQ(e->objective, 4);
    e->AddPoints(3);
    EXPECT_EQ(e->objective, 6);
    EXPECT_EQ(engine::Prefs::GetInt("Best"), 6);
    EXPECT_FALSE(e->IsValid());
    EXPECT_EQ(CountingMode::overs, 0);
    manager->ChallengeOver();
    EXPECT_FALSE(e->isComplete);
    EXPECT_FALSE(engine::Prefs::HasKey("sb.endless"));
    EXPECT_EQ(ChallengeEndless(endless).scorePrefKey, "Best");
}

TEST_F(ChallengeStorageTest, CompletionsAndTheEndlessBestSurviveARestart) {
    // The process id keeps test runs going on at the same time out of each other's folder, and
    // removing it first clears anything an earlier process with the same id left behind.
    auto dir =
        std::filesystem::temp_directory_path() / ("swishbolt-challenges-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // No scorePrefKey is given here, so the best has to be kept without one being named in the
    // record.
    ChallengeRecord endless = Record("sb.endless", 0);
    endless.kind = ChallengeRecord::Kind::Endless;
    engine::Prefs::Use(engine::PrefStore::OpenFile(dir));
    {
        ChallengeManager* manager = MakeManager({Record("sb.a", 2), Record("sb.b", 2), endless});
        SwishboltChallenge* b = manager->Challenges()[1].get();
        manager->LoadChallenge(b);
        b->AddPoints(2);
        SwishboltChallenge* e = manager->Challenges()[2].get();
        manager->LoadChallenge(e);
        e->AddPoints(9);
        rt_.Step(0.02f);
    }
    // A second store opened on the same folder stands for the restart: the new manager gets its
    // values from what the first store wrote to disk.
    engine::Prefs::Use(engine::PrefStore::OpenFile(dir));
    ChallengeManager* again = MakeManager({Record("sb.a", 2), Record("sb.b", 2), endless});
    EXPECT_FALSE(again->Challenges()[0]->isComplete);
    EXPECT_TRUE(again->Challenges()[1]->isComplete);
    EXPECT_EQ(again->Challenges()[2]->objective, 9);
    EXPECT_EQ(again->GetCompleteChallengeCount(), 1);
    // The store is let go before its folder is deleted.
    engine::Prefs::Use(nullptr);
    std::filesystem::remove_all(dir);
}

TEST(FloatTextTest, DefaultDecimalText) {
    // The shortest usual form: no trailing ".0" for whole numbers and no float noise, so 0.1f is
    // not written as 0.100000001. The time in a challenge description has the same look.
    EXPECT_EQ(FloatText(30), "30");
    EXPECT_EQ(FloatText(2.5f), "2.5");
    EXPECT_EQ(FloatText(0.1f), "0.1");
    EXPECT_EQ(FloatText(-1), "-1");
}

}  // namespace
}  // namespace swishbolt
