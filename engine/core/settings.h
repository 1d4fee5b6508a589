#pragma once
// Process-wide settings: typed reads with defaults over settings.ini, overridden from the command line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Assignment {
    std::string key;
    std::string value;
};

// Splits "key=value" at the first '=' and trims spaces around both parts; the value may be empty.
// Keys are made of letters, digits, '.', '_' and '-'. Anything else is logged as an error, prefixed
// with `where` (e.g. "settings.ini:3") when given, and yields nullopt.
std::optional<Assignment> ParseAssignment(std::string_view text, std::string_view where = {});

// Main thread only. Values set with Set win over values read from a file, whatever the order.
class Settings {
public:
    static constexpr const char* kFileName = "settings.ini";

    // Reads `key=value` lines; blank lines and lines starting with '#' are skipped, bad lines are logged
    // and skipped; a file read replaces what an earlier one read. Returns false when there is no file
    // to read (logged only if the file exists).
    static bool LoadFile(const std::filesystem::path& file);
    static void Set(std::string_view key, std::string_view value);

    // A missing key reads as `fallback`; so does a value of the wrong form, with a warning.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    // Accepts 1, 0, true, false, yes and no, in any case.
    static bool GetBool(std::string_view key, bool fallback = false);

    // Every key that starts with `prefix`, read or set, in order.
    static std::vector<std::string> KeysWithPrefix(std::string_view prefix);
    // Changes whenever a value may have changed (a file read, Set, Reset), so that readers that
    // build something from the settings know when to build it again.
    static unsigned long long Version();

    // Forgets every value, read or set.
    static void Reset();
};

}  // namespace engine
