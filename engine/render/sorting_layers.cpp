/*
 * Keeps the layer names in one list where a name's index is its rank, so the first layer added
 * after Default gets 1. Add and Reset raise the version, which tells holders of a rank to look it
 * up again.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
unsigned long long g_version = 1;
}  // namespace

int SortingLayers::Add(const std::string& name) {
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), name);
    // A known name returns before the version moves, so cached ranks stay valid.
    if (it != list.end()) return static_cast<int>(it - list.begin());
    list.push_back(name);
    ++g_version;
    return static_cast<int>(list.size()) - 1;
}

int SortingLayers::Rank(const std::string& name) {
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), name);
    if (it != list.end()) return static_cast<int>(it - list.begin());
    // Not cleared by Reset, so an unknown name warns once per run.
    static std::set<std::string> warned;
    if (warned.insert(name).second)
        Log::Warning("Sorting layer '" + name + "' is not defined; it sorts as Default");
    return 0;
}

bool SortingLayers::Exists(const std::string& name) {
    auto& list = List();
    return std::find(list.begin(), list.end(), name) != list.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    return List();
}

void SortingLayers::Reset() {
    List() = {"Default"};
    ++g_version;
}

unsigned long long SortingLayers::Version() {
    return g_version;
}

}  // namespace engine
