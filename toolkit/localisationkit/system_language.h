#pragma once
// The device's language as a value, from the ISO 639 code the device reports.

#include <string_view>

namespace LocalisationKit {

enum class SystemLanguage {
    Arabic,
    Chinese,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
    Unknown,
};

// Unknown for a code of none of the languages above.
SystemLanguage SystemLanguageFromCode(std::string_view isoCode);
// The device's language now.
SystemLanguage DeviceSystemLanguage();

}  // namespace LocalisationKit
