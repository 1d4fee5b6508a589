/*
 * Reads the three level folders into the registry's lists, leaving files that fail to load out of
 * the first and loop lists. Fill replaces what the lists held, so it can be run again without
 * doubling them.
 */
#include "games/tintroll/scene/level_lists.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/levels/text_asset.h"

namespace tintroll::level_lists {

namespace {

std::vector<std::shared_ptr<const TextAsset>> Load(const std::string& folder) {
    std::vector<std::shared_ptr<const TextAsset>> files;
    for (const std::string& name : engine::Resources::List(folder))
        if (auto file = LoadTextAsset(folder + "/" + name)) files.push_back(std::move(file));
    return files;
}

}  // namespace

// "050_heart.tmx" gives 50, as parsing stops at the underscore. No leading digits, a negative
// number, zero or one too large for an int gives 0, which Fill logs and leaves out.
int TargetLevelOf(const std::string& fileName) {
    int level = 0;
    const auto [end, ec] = std::from_chars(fileName.data(), fileName.data() + fileName.size(), level);
    return ec == std::errc() && level > 0 ? level : 0;
}

void Fill(DataManager& data) {
    data.firstLevels = Load(kFirst);
    data.loopLevels = Load(kLoop);
    data.predefinedLevels.clear();
    for (const std::string& name : engine::Resources::List(kPredefined)) {
        const int target = TargetLevelOf(name);
        if (target == 0) {
            engine::Log::Error("Predefined level '" + name + "' names no level number");
            continue;
        }
        data.predefinedLevels.push_back({target, LoadTextAsset(std::string(kPredefined) + "/" + name)});
    }
}

}  // namespace tintroll::level_lists
