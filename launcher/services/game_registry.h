#pragma once
// What each game tells the launcher about itself, by game index. The launcher reaches the games only
// through this table, so it never includes a game header; a game that is not built has no entry.

#include <functional>
#include <string>

namespace launcher {

struct GameEntry {
    int index = -1;
    std::string scene;
    // Resumes the run after a paid rewarded video; empty when the game offers none. The game checks
    // that its receiver still exists: the call may come after its scene is gone.
    std::function<void()> continueEntry;
    // What the back action clears for this game beyond the objects the launcher destroys by name.
    std::function<void()> backCleanup;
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
