#pragma once
// What each game tells the launcher about itself, by game index. The launcher reaches the games only
// through this table, so it never includes a game header, and it knows no fact of a game itself: a
// game that is not built has no entry, and its menu entry opens the launcher's "coming soon" screen.
//
// A game registers from games/<name>/<name>.cpp, in <name>::RegisterWithLauncher() (which the build
// calls for every folder under games/), naming the fields it needs in this order:
//
//     launcher::GameRegistry::Register({
//         .index = launcher::MainAll::kPlayFloatara,   // which menu entry starts it
//         .scene = "FloataraGame",                     // the scene its entry loads
//         .continueEntry = [] { ... },                 // resumes a run after a paid rewarded video
//         .backCleanup = [] { ... },                   // what the back action clears beyond names
//         .physics = launcher::GamePhysics{0.005f, -98.1f},  // when it needs other than the defaults
//         .backRemoves = {"_GameConfig"},              // destroyed by name on the way back
//     });
//
// Every field after the scene may be left out: a game without a continue entry gets nothing from a
// paid video, one without physics plays with the launcher's settings, one without removals keeps
// nothing across scenes.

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
    // Resumes the run after a paid rewarded video; empty when a paid video has nothing to resume.
    // The game checks that its receiver still exists: the call may come after its scene is gone.
    std::function<void()> continueEntry = {};
    // What the back action clears for this game beyond the objects it destroys by name.
    std::function<void()> backCleanup = {};
    // The physics its entry applies before the scene loads; unset, the launcher's settings (step
    // 0.02 s, gravity -9.81) stay.
    std::optional<GamePhysics> physics = {};
    // The root objects the back action destroys by name, which the game keeps across scene loads.
    std::vector<std::string> backRemoves = {};
};

class GameRegistry {
public:
    // A second entry for the same index replaces the first. An index outside 0..6, or an entry that
    // names no scene, is logged and refused.
    static bool Register(GameEntry entry);
    // None when the game has not registered.
    static const GameEntry* Find(int index);
    static void Clear();
};

}  // namespace launcher
