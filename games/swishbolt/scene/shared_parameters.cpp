/*
 * Holds one process-wide map from resource path to factory: registering a path again replaces its
 * factory, and each load runs the factory anew, so caching is left to SharedParameters.
 */
#include "games/swishbolt/scene/shared_parameters.h"

#include <map>

namespace swishbolt {
namespace {

std::map<std::string, ParameterAssets::Factory>& Registry() {
    // Built on first use, so a registration made during static initialisation already finds a live
    // map.
    static std::map<std::string, ParameterAssets::Factory> registry;
    return registry;
}

}  // namespace

void ParameterAssets::Register(const std::string& path, Factory factory) {
    Registry()[path] = std::move(factory);
}

std::shared_ptr<void> ParameterAssets::Load(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() || !it->second ? nullptr : it->second();
}

void ParameterAssets::Clear() {
    Registry().clear();
}

}  // namespace swishbolt
