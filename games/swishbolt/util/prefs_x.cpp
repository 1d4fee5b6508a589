/*
 * Maps booleans to integers in the preference store; the overload with a default tests for the key
 * first, so a stored 0 reads false and not the default.
 */
#include "games/swishbolt/util/prefs_x.h"

#include "engine/prefs/prefs.h"

namespace swishbolt {

void PrefsX::SetBool(std::string_view name, bool booleanValue) {
    engine::Prefs::SetInt(name, booleanValue ? 1 : 0);
}

bool PrefsX::GetBool(std::string_view name) {
    return engine::Prefs::GetInt(name, 0) == 1;
}

bool PrefsX::GetBool(std::string_view name, bool defaultValue) {
    if (!engine::Prefs::HasKey(name)) return defaultValue;
    return engine::Prefs::GetInt(name, 0) == 1;
}

}  // namespace swishbolt
