/*
 * Puts reads of stored counts through one check for negatives, which additions build on too.
 */
#include "games/coilrun/framework/store/stored_count.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/prefs/prefs.h"

namespace coilrun::GameFramework {

int ReadStoredCount(std::string_view key) {
    const int stored = engine::Prefs::GetInt(key, 0);
    if (stored >= 0) return stored;
    engine::Log::Warning("Stored " + std::string(key) + " is negative (" + std::to_string(stored) + "); read as 0");
    return 0;
}

int AddToStoredCount(std::string_view key, int by) {
    // A stored -3 with `by` 1 gives 1, not -2, and the write below replaces the negative value.
    const int count = engine::SaturatingAdd(ReadStoredCount(key), by);
    engine::Prefs::SetInt(key, count);
    return count;
}

}  // namespace coilrun::GameFramework
