#include "app/soak.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/census.h"
#include "app/scene_dump.h"
#include "app/soak_bot.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/runtime/runtime.h"
#include "helper_library/singletons/component_singleton.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace app {
namespace {

using launcher::MainAll;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : ", ") + line;
    return text;
}

// The helper library's singletons live on roots of their own that survive scene loads by design: the
// first visit that asks for one makes it, and it stays for the run.
std::vector<std::string> PersistentRoots(engine::Runtime& runtime) {
    std::vector<std::string> roots;
    for (const engine::Object* root : runtime.PersistentScene().RootObjects())
        if (root->Name().starts_with(helper::kSingletonNamePrefix)) roots.push_back(root->Name());
    return roots;
}

struct Visit {
    bool ok = true;
    std::string report;
};

// One visit: in, a minute of play, out, and what is left of it in the menu it came from.
Visit VisitGame(SoakBot& bot, int index) {
    std::string error;
    std::optional<engine::Replay> script = SoakBot::ScriptFor(index, &error);
    if (!script) return {false, error};
    const Census menu = TakeCensus(bot.runtime());
    engine::LogCapture log;
    if (!bot.Enter(index)) return {false, "its menu button opens no game"};
    bot.Play(*script, kSoakVisitSeconds);
    if (!bot.Back()) return {false, "no way back to the menu from " + bot.ActiveScene()};
    Visit visit;
    std::vector<std::string> exceptions;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.level == engine::LogLevel::Error && entry.text.starts_with("Exception in"))
            exceptions.push_back(entry.text);
    if (!exceptions.empty()) {
        visit.ok = false;
        visit.report += std::to_string(exceptions.size()) + " exceptions, the first: " + exceptions.front() + "; ";
    }
    std::vector<std::string> left = Leftovers(menu, TakeCensus(bot.runtime()), PersistentRoots(bot.runtime()));
    visit.ok = visit.ok && left.empty();
    visit.report += "left " + (left.empty() ? std::string("nothing") : Joined(left));
    return visit;
}

}  // namespace

int RunSoak(engine::Runtime& runtime, int rounds, float dt, std::ostream& out) {
    SoakBot bot(runtime, dt);
    std::vector<int> games;
    for (int index = 0; index < MainAll::kGameCount; ++index)
        if (launcher::GameRegistry::Find(index)) games.push_back(index);
    out << "soak: " << rounds << " rounds of " << games.size() << " games, " << kSoakVisitSeconds
        << " s of play a visit" << std::endl;
    if (!bot.ReachMenu()) {
        out << "soak: the start-up screens never reached the menu" << std::endl;
        return 1;
    }
    int failed = 0;
    std::vector<double> heap;
    for (int round = 1; round <= rounds; ++round) {
        for (int index : games) {
            // Said before the visit, so a crash shows where it happened.
            out << "round " << round << " " << MainAll::GameName(index) << ": " << std::flush;
            Visit visit = VisitGame(bot, index);
            failed += !visit.ok;
            out << visit.report << std::endl;
            if (bot.ActiveScene() != launcher::kMenuScene) {
                out << "soak: stopped, the bot is not back in the menu; the screen it is stuck on:" << std::endl;
                DumpScene(out);
                return 1;
            }
        }
        heap.push_back(HeapMegabytes());
        char line[128];
        std::snprintf(line, sizeof line, "round %d: resident %.2f MB, heap %.3f MB, of it the store %.3f MB", round,
                      ResidentMegabytes(), heap.back(), StoreMegabytes());
        out << line << std::endl;
    }
    // The first rounds fill caches and pools; growth counts from the end of the second.
    const size_t from = heap.size() > 2 ? 1 : 0;
    char summary[160];
    std::snprintf(summary, sizeof summary, "soak: %d of %zu visits failed; heap growth after round %zu: %+.3f MB",
                  failed, games.size() * static_cast<size_t>(rounds), from + 1, heap.back() - heap[from]);
    out << summary << std::endl;
    return failed == 0 ? 0 : 1;
}

}  // namespace app
