#pragma once
// Booleans in the preference store, as the integers 1 and 0.

#include <string_view>

namespace swishbolt {

class PrefsX {
public:
    static void SetBool(std::string_view name, bool booleanValue);
    // Only a stored 1 reads true; an absent key reads false.
    static bool GetBool(std::string_view name);
    static bool GetBool(std::string_view name, bool defaultValue);
};

}  // namespace swishbolt
