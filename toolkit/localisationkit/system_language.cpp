/*
 * Turns the device's language code into a SystemLanguage by searching a fixed table, for Language
 * to match against its supported languages.
 */
#include "toolkit/localisationkit/system_language.h"

#include <utility>

#include "engine/platform/device_info.h"

namespace LocalisationKit {

SystemLanguage SystemLanguageFromCode(std::string_view isoCode) {
    static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"ar", SystemLanguage::Arabic},  {"zh", SystemLanguage::Chinese},    {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English}, {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"pl", SystemLanguage::Polish},  {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish}, {"tr", SystemLanguage::Turkish},
    };
    // The match is exact: "en" gives English, while "EN" or "en-GB" runs through the table and
    // gives Unknown.
    for (const auto& [code, language] : kCodes)
        if (code == isoCode) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
    return SystemLanguageFromCode(engine::DeviceInfo::Language());
}

}  // namespace LocalisationKit
