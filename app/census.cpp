/*
 * Counts what is alive in the process and compares two such counts. TakeCensus walks the object
 * trees of the active and persistent scenes and reads the counters of the engine's trackers,
 * schedulers, tweens and web client. Leftovers turns two censuses into readable lines, looking at
 * growth alone, so something that shrank gives no line. The memory functions stand apart from the
 * census and report megabytes of 1024 * 1024 bytes.
 */
#include "app/census.h"

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/net/web_client.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"

#if defined(__SANITIZE_ADDRESS__)
#define ARCADE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The inner #if stays nested because a compiler without __has_feature could not parse the call
// inside a single condition.
#define ARCADE_ASAN 1
#endif
#endif

#ifdef ARCADE_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace app {
namespace {

// The object itself counts: a root with two children, one of which has a child of its own, gives
// 4.
long CountObjects(const engine::Object& o) {
    long count = 1;
    for (const auto& child : o.Children()) count += CountObjects(*child);
    return count;
}

// Roots that share a name are added together, also across the two scenes, since both calls fill
// the same map.
void CountRoots(const engine::Scene* scene, std::map<std::string, long>& out) {
    if (!scene) return;
    for (const engine::Object* root : scene->RootObjects()) out[root->Name()] += CountObjects(*root);
}

constexpr double kMegabyte = 1024.0 * 1024.0;

}  // namespace

Census TakeCensus(engine::Runtime& runtime) {
    Census census;
    CountRoots(runtime.ActiveScene(), census.objectsByRoot);
    CountRoots(&runtime.PersistentScene(), census.objectsByRoot);
    census.liveThings = engine::Trackable::LiveCount();
    // A lifeline can outlast its object while a handle holds it, so the surplus is the dead ones:
    // 120 lifelines and 100 live things give 20. liveThings must be filled first.
    census.deadHandles = engine::Lifeline::Count() - census.liveThings;
    census.routines = static_cast<long>(runtime.world().scheduler().routines.Count());
    census.delayedCalls = static_cast<long>(runtime.world().scheduler().calls.Count());
    census.tweens = engine::Tweens::ActiveCount();
    census.webRequests = static_cast<long>(engine::WebClient::InFlight());
    return census;
}

std::vector<std::string> Leftovers(const Census& before, const Census& after, const std::vector<std::string>& kept) {
    std::vector<std::string> lines;
    auto grew = [&](const std::string& what, long from, long to) {
        if (to > from) lines.push_back(what + " +" + std::to_string(to - from));
    };
    // The count of things in memory cannot be split by root. Once a kept root has grown, that
    // count is left out, as it would report the permitted growth too.
    bool keptGrew = false;
    for (const auto& [root, count] : after.objectsByRoot) {
        auto was = before.objectsByRoot.find(root);
        // A root absent from the earlier census counts from 0, so its whole tree is growth.
        const long from = was == before.objectsByRoot.end() ? 0 : was->second;
        if (std::find(kept.begin(), kept.end(), root) != kept.end())
            keptGrew = keptGrew || count > from;
        else
            grew("objects under \"" + root + "\"", from, count);
    }
    // Components of a root that may stay are no leftover either.
    if (!keptGrew) grew("objects and components in memory", before.liveThings, after.liveThings);
    grew("handles to destroyed things", before.deadHandles, after.deadHandles);
    grew("routines", before.routines, after.routines);
    grew("delayed calls", before.delayedCalls, after.delayedCalls);
    grew("tweens", before.tweens, after.tweens);
    grew("web requests", before.webRequests, after.webRequests);
    return lines;
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    // The first two fields are the total and the resident size in pages. If the read fails,
    // resident stays 0 and so does the result.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double HeapMegabytes() {
#ifdef ARCADE_ASAN
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#else
    // uordblks covers blocks in use inside the arenas and hblkhd those mapped on their own; large
    // allocations would be missed without the second.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kMegabyte;
#endif
}

double StoreMegabytes() {
    return static_cast<double>(sqlite3_memory_used()) / kMegabyte;
}

}  // namespace app
