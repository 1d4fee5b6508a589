#pragma once
// Facts about the device: model, OS text, language and the platform identifier. Read from the
// machine on first use; each is settable so tests and the command line can pose as another device.

#include <string>
#include <string_view>

namespace engine {

class DeviceInfo {
public:
    // "Desktop (<machine>)" from uname.
    static const std::string& Model();
    static void SetModel(std::string model);
    // "<sysname> <release>" from uname.
    static const std::string& OperatingSystem();
    static void SetOperatingSystem(std::string text);
    // Lower-case ISO 639 code ("en", "de"), from LC_ALL, LC_MESSAGES or LANG; "en" if none says.
    static const std::string& Language();
    // Takes a code or a locale name; a malformed one is logged and read as "en".
    static void SetLanguage(std::string_view codeOrLocale);
    // The running platform's identifier: "Desktop".
    static const std::string& Platform();
    static void SetPlatform(std::string platform);

    // Forgets every setting and reads the machine again.
    static void ResetToDefaults();
};

// The language part of a POSIX locale name ("pt_BR.UTF-8@euro" gives "pt"); "en" for C, POSIX,
// empty or malformed names.
std::string LanguageFromLocale(std::string_view locale);

}  // namespace engine
