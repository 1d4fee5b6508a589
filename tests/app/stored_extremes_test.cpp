// Whatever a store holds under the keys the launcher and a game write, the game starts, plays a
// scripted minute and leads back: every key is found by a first visit on a fresh store, then holds
// each extreme in turn (the smallest and largest integer, a negative, text, a huge real, bytes that are
// no text, an empty value) for a visit of its own. No hook throws, no number on screen reads as
// nan, inf or a wrapped counter, and a counter stored at its largest stays there.

#include <climits>
#include <cctype>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "soak_world.h"

#include "app/build_scenes.h"
#include "app/scene_dump.h"
#include "app/soak.h"
#include "app/soak_bot.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace {

using launcher::MainAll;

constexpr float kDt = 1.0f / 60;

struct Extreme {
    const char* label;
    std::function<void(const std::string& key)> write;
};

std::string Blob() {
    std::string bytes;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) & 0xFF);
    return bytes;
}

const std::vector<Extreme>& Extremes() {
    static const std::vector<Extreme> extremes{
        {"smallest integer", [](const std::string& key) { engine::Prefs::SetInt(key, INT_MIN); }},
        {"largest integer", [](const std::string& key) { engine::Prefs::SetInt(key, INT_MAX); }},
        {"negative", [](const std::string& key) { engine::Prefs::SetInt(key, -7); }},
        {"text", [](const std::string& key) { engine::Prefs::SetString(key, "not a number"); }},
        {"huge real", [](const std::string& key) { engine::Prefs::SetFloat(key, 3.0e38f); }},
        {"blob", [](const std::string& key) { engine::Prefs::SetString(key, Blob()); }},
        {"nothing", [](const std::string& key) { engine::Prefs::SetString(key, ""); }},
    };
    return extremes;
}

std::vector<std::string> StoredKeys() {
    std::vector<std::string> keys;
    std::istringstream dump(engine::Prefs::Dump());
    for (std::string line; std::getline(dump, line);) keys.push_back(line.substr(0, line.find('\t')));
    return keys;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Numbers no player should read: not-a-number, infinity, and a counter wrapped or left at an extreme.
bool Unreadable(const std::string& text) {
    const std::string lower = Lower(text);
    for (const char* word : {"nan", "inf", "2147483648", "-2147483647", "e+"}) {
        const size_t at = lower.find(word);
        if (at == std::string::npos) continue;
        // Whole words only: "info", "infinite" and "finance" are words.
        const bool letterBefore = at > 0 && std::isalpha(static_cast<unsigned char>(lower[at - 1]));
        const size_t end = at + std::string(word).size();
        const bool letterAfter = end < lower.size() && std::isalpha(static_cast<unsigned char>(lower[end]));
        if (!std::isalpha(static_cast<unsigned char>(word[0])) || (!letterBefore && !letterAfter)) return true;
    }
    return false;
}

class StoredExtremes : public ::testing::TestWithParam<int>, protected app::test::SoakWorld {
protected:
    // One visit; what went wrong is reported as test failures.
    void Visit(app::SoakBot& bot, const engine::Replay& script, std::set<std::string>& unreadable) {
        engine::LogCapture log;
        ASSERT_TRUE(bot.Enter(GetParam())) << "its menu button opens no game";
        int frame = 0;
        bot.Play(script, app::kSoakVisitSeconds, [&] {
            if (++frame % 30) return;
            for (engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>())
                if (Unreadable(text->GetText())) unreadable.insert(text->object().Path() + ": " + text->GetText());
        });
        if (!bot.Back()) {
            std::ostringstream screen;
            app::DumpScene(screen);
            for (const engine::LogEntry& entry : log.Entries()) screen << "log: " << entry.text << "\n";
            FAIL() << "no way back; the screen it is stuck on:\n" << screen.str();
        }
        for (const engine::LogEntry& entry : log.Entries())
            EXPECT_FALSE(entry.level == engine::LogLevel::Error && entry.text.starts_with("Exception in"))
                << entry.text;
    }
};

TEST_P(StoredExtremes, LeaveTheGamePlayableAndItsNumbersReadable) {
    engine::Runtime runtime;
    ASSERT_TRUE(runtime.Start(0));
    app::SoakBot bot(runtime, kDt);
    std::string error;
    std::optional<engine::Replay> script = app::SoakBot::ScriptFor(GetParam(), &error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(bot.ReachMenu());
    std::set<std::string> unreadable;
    Visit(bot, *script, unreadable);
    ASSERT_TRUE(unreadable.empty()) << "on a fresh store: " << *unreadable.begin();
    const std::vector<std::string> keys = StoredKeys();
    ASSERT_FALSE(keys.empty());

    for (const Extreme& extreme : Extremes()) {
        SCOPED_TRACE(std::string("every key holding ") + extreme.label);
        for (const std::string& key : keys) extreme.write(key);
        Visit(bot, *script, unreadable);
        if (HasFatalFailure()) return;
        for (const std::string& shown : unreadable) ADD_FAILURE() << "on screen " << shown;
        unreadable.clear();
        if (std::string(extreme.label) == "largest integer") {
            for (const std::string& key : keys)
                EXPECT_GE(engine::Prefs::GetInt(key), 0) << key << " wrapped from the largest integer";
        }
    }
}

std::vector<int> BuiltGames() {
    app::RegisterBuildScenes();
    std::vector<int> games;
    for (int index = 0; index < MainAll::kGameCount; ++index)
        if (launcher::GameRegistry::Find(index)) games.push_back(index);
    engine::SceneList::Clear();
    engine::Templates::Clear();
    launcher::GameRegistry::Clear();
    return games;
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltGame, StoredExtremes, ::testing::ValuesIn(BuiltGames()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(MainAll::GameName(info.param));
                         });

}  // namespace
