#pragma once
// What is alive in the process at a moment: the objects of the loaded scenes by root, everything
// else an object or a handle holds, and the memory in use. The soak bot takes one in the menu before
// any game and after each return from a game; what a game left is the difference.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

struct Census {
    // Objects under each root of the active and the surviving scene, by root name.
    std::map<std::string, long> objectsByRoot;
    // Objects and components in memory, wherever they hang.
    long liveThings = 0;
    // Handles still held to destroyed objects and components.
    long deadHandles = 0;
    long routines = 0;
    long delayedCalls = 0;
    long tweens = 0;
    long webRequests = 0;
};

Census TakeCensus(engine::Runtime& runtime);

// One line for each count that grew from `before` to `after`, roots named in `kept` aside.
std::vector<std::string> Leftovers(const Census& before, const Census& after, const std::vector<std::string>& kept);

// Resident memory of the process, and the bytes its allocator has handed out and not had back.
double ResidentMegabytes();
double HeapMegabytes();
// Of the heap, what the store's database holds: its page cache fills up to a cap as the log grows.
double StoreMegabytes();

}  // namespace app
