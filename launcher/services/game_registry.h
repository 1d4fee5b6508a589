#pragma once
// What each game tells the launcher about itself, by game index. The launcher reaches the games only
// through this table, so it never includes a game header; a game that is not built has no entry, and
// the launcher then uses what it knows of that game itself (MainAll's table).
//
// A new game registers from games/<name>/<name>.cpp, in <name>::RegisterWithLauncher() (which the
// build calls for every folder under games/):
//
//     launcher::GameRegistry::Register({
//         .index = launcher::MainAll::kPlayFloatara,   // which menu entry starts it
//         .scene = "FloataraGame",                     // the scene its entry loads
//         .continueEntry = [] { ... },                 // resumes a run after a paid rewarded video
//         .backCleanup = [] { ... },                   // what the back action clears beyond names
//         .physics = launcher::GamePhysics{0.005f, -98.1f},  // when it needs other than the defaults
//         .backRemoves = std::vector<std::string>{"_GameConfig"},  // destroyed by name on the way back
//         .rewardDispatched = false,                   // when a paid video resumes nothing
//     });
//
// Every field after the scene may be left out: an unset fact is the launcher's default for that index,
// so registering a game that the launcher already knows changes nothing until the game says otherwise.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "launcher/services/physics_settings.h"

namespace launcher {

// Every field has an initializer, so that an entry names only the fields it needs without a warning.
struct GameEntry {
    int index = -1;
    std::string scene = {};
    // Resumes the run after a paid rewarded video; empty when the game offers none. The game checks
    // that its receiver still exists: the call may come after its scene is gone.
    std::function<void()> continueEntry = {};
    // What the back action clears for this game beyond the objects it destroys by name.
    std::function<void()> backCleanup = {};
    // The physics its entry applies before the scene loads; unset with no launcher default, the
    // launcher's settings (step 0.02 s, gravity -9.81) stay.
    std::optional<GamePhysics> physics = {};
    // The root objects the back action destroys by name, which the game keeps across scene loads.
    std::optional<std::vector<std::string>> backRemoves = {};
    // Whether a paid rewarded video calls continueEntry.
    std::optional<bool> rewardDispatched = {};
};

class GameRegistry {
public:
    // A second entry for the same index replaces the first. An index outside 0..6 is logged and refused.
    static bool Register(GameEntry entry);
    // None when the game has not registered.
    static const GameEntry* Find(int index);
    static void Clear();
};

}  // namespace launcher
