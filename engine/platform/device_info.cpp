/*
 * Works out the device's model, system text, language and platform once and keeps them in an
 * optional whose emptiness means "not read yet". Getters and setters go through State(), which
 * reads the machine when the optional is empty, so a setter called first still fills the other
 * facts. Resetting only empties the optional, and the next access does the reading.
 */
#include "engine/platform/device_info.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/ascii.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFallbackLanguage = "en";

// Two or three letters before any territory, codeset or modifier; none for C, POSIX and the like.
std::optional<std::string> ParseLanguage(std::string_view locale) {
    // Without a separator find_first_of gives npos and the whole name is kept, so "de" stays "de".
    // "pt_BR.UTF-8" is cut at index 2 to "pt", while "C.UTF-8" leaves "C", which is too short to
    // pass the length check.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    const bool wellFormed =
        language.size() >= 2 && language.size() <= 3 &&
        std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); });
    if (!wellFormed) return std::nullopt;
    return ToLowerAscii(language);
}

struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    std::string language;
    std::string platform;
};

DeviceFacts ReadMachine() {
    DeviceFacts facts;
    utsname names{};
    if (uname(&names) == 0) {
        facts.model = std::string("Desktop (") + names.machine + ")";
        facts.operatingSystem = std::string(names.sysname) + " " + names.release;
    } else {
        facts.model = "Desktop";
        facts.operatingSystem = "Unknown";
    }
    // POSIX precedence for the message language.
    std::string locale;
    // The first variable that is set and not empty decides, even when it names no language:
    // LC_ALL=C with LANG=de_DE gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    facts.language = LanguageFromLocale(locale);
    facts.platform = "Desktop";
    return facts;
}

std::optional<DeviceFacts>& Cached() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

DeviceFacts& State() {
    if (!Cached()) Cached() = ReadMachine();
    return *Cached();
}

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
    return ParseLanguage(locale).value_or(kFallbackLanguage);
}

const std::string& DeviceInfo::Model() {
    return State().model;
}
void DeviceInfo::SetModel(std::string model) {
    State().model = std::move(model);
}
const std::string& DeviceInfo::OperatingSystem() {
    return State().operatingSystem;
}
void DeviceInfo::SetOperatingSystem(std::string text) {
    State().operatingSystem = std::move(text);
}
const std::string& DeviceInfo::Language() {
    return State().language;
}
void DeviceInfo::SetLanguage(std::string_view codeOrLocale) {
    // Parsed here rather than through LanguageFromLocale, whose "en" for a malformed name could
    // not be told from a real "en" and so could not be logged.
    std::optional<std::string> code = ParseLanguage(codeOrLocale);
    if (!code) Log::Warning("Language '" + std::string(codeOrLocale) + "' not understood; using en");
    State().language = code.value_or(kFallbackLanguage);
}
const std::string& DeviceInfo::Platform() {
    return State().platform;
}
void DeviceInfo::SetPlatform(std::string platform) {
    State().platform = std::move(platform);
}
// Destroys the stored facts, so a reference returned by a getter before this call must not be used
// after it.
void DeviceInfo::ResetToDefaults() {
    Cached().reset();
}

}  // namespace engine
