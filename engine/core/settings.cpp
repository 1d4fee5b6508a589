/*
 * Keeps settings as raw text in two sorted maps, one filled by LoadFile and one by Set, and parses
 * the text anew at each typed read. A read tries the Set layer, then the file layer, then the
 * caller's fallback, which also replaces text of the wrong form. A file read swaps its whole layer
 * and leaves the other alone, so values from Set survive it. Whatever changes a map also raises
 * the shared version, by which readers notice that derived data is old.
 */
#include "engine/core/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/ascii.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using ValueMap = std::map<std::string, std::string, std::less<>>;

// The maps' std::less<> comparator lets string_view keys be looked up without building a
// std::string.
struct Layers {
    ValueMap file;
    ValueMap overrides;
    unsigned long long version = 0;
};

// Built on first use, so a Set made during static initialisation elsewhere still finds the maps
// constructed.
Layers& Values() {
    static Layers layers;
    return layers;
}

// Returns a view into `text`, which must outlive it; blank text gives an empty view. For "  a b "
// first is 2 and last is 4, so three characters remain.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Plain ASCII ranges keep the answer independent of the locale.
bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// The pointer leads into the map and holds only until the entry is erased or its layer is
// replaced, so the getters use it at once and return copies.
const std::string* Lookup(std::string_view key) {
    Layers& layers = Values();
    if (auto it = layers.overrides.find(key); it != layers.overrides.end()) return &it->second;
    if (auto it = layers.file.find(key); it != layers.file.end()) return &it->second;
    return nullptr;
}

void WarnBadValue(std::string_view key, std::string_view value, std::string_view expected) {
    Log::Warning("settings: '" + std::string(key) + "' is '" + std::string(value) + "', not " +
                 std::string(expected) + "; using the default");
}

// from_chars takes no leading '+', which people write.
std::string_view WithoutPlus(std::string_view text) {
    // A lone "+" is left as it is and then fails to parse.
    return text.size() > 1 && text[0] == '+' ? text.substr(1) : text;
}

// The whole trimmed text must be one number that fits the type. As an int, "12px" stops at 'p' and
// "1.5" at '.', so both give nullopt, as do empty text and a value out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = WithoutPlus(Trim(text));
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string lower = ToLowerAscii(Trim(text));
    if (lower == "1" || lower == "true" || lower == "yes") return true;
    if (lower == "0" || lower == "false" || lower == "no") return false;
    return std::nullopt;
}

std::string Prefixed(std::string_view where, std::string_view message) {
    std::string text = "settings: ";
    if (!where.empty()) text += std::string(where) + ": ";
    return text + std::string(message);
}

}  // namespace

// Later '=' signs belong to the value: "path = a=b" gives the key "path" and the value "a=b".
std::optional<Assignment> ParseAssignment(std::string_view text, std::string_view where) {
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        Log::Error(Prefixed(where, "expected key=value, got '" + std::string(text) + "'"));
        return std::nullopt;
    }
    std::string_view key = Trim(text.substr(0, equals));
    if (key.empty()) {
        Log::Error(Prefixed(where, "missing key in '" + std::string(text) + "'"));
        return std::nullopt;
    }
    if (!std::all_of(key.begin(), key.end(), IsKeyChar)) {
        Log::Error(
            Prefixed(where, "bad key '" + std::string(key) + "' (letters, digits, '.', '_' and '-' only)"));
        return std::nullopt;
    }
    // With "key=" the substr starts exactly at the end, which is allowed and gives an empty value.
    return Assignment{std::string(key), std::string(Trim(text.substr(equals + 1)))};
}

// On false the earlier file layer and the version stay as they were.
bool Settings::LoadFile(const std::filesystem::path& file) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    // The error_code overload of status reports failure without throwing, and a path whose status
    // can't be found counts as absent, without a log line.
    if (!std::filesystem::exists(status)) return false;
    std::ifstream in(file, std::ios::binary);
    // On some platforms a stream opens a directory without complaint, so the file type is checked
    // as well.
    if (!std::filesystem::is_regular_file(status) || !in) {
        Log::Warning("settings: cannot read " + file.string() + "; using defaults");
        return false;
    }
    // Collected apart from the live layer, so that keys absent from the new file disappear with
    // the swap.
    ValueMap read;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string_view text = line;
        // An editor may have saved a byte-order mark.
        if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        // Trimming comes before the '#' test so that indented comments are skipped too; it also
        // drops the '\r' that binary mode leaves. A '#' further along is part of the value: "a=1 #
        // x" reads as "1 # x".
        text = Trim(text);
        if (text.empty() || text.front() == '#') continue;
        auto assignment = ParseAssignment(text, file.string() + ":" + std::to_string(number));
        // A key repeated in the file takes its last value.
        if (assignment) read.insert_or_assign(std::move(assignment->key), std::move(assignment->value));
    }
    Values().file = std::move(read);
    ++Values().version;
    return true;
}

// The key is stored as given, without the trimming and character check of ParseAssignment. The
// version rises even if the value is the same.
void Settings::Set(std::string_view key, std::string_view value) {
    Values().overrides.insert_or_assign(std::string(key), std::string(value));
    ++Values().version;
}

// An empty value counts as present: after "name=" this returns "", not the fallback.
std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Lookup(key);
    return value ? *value : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
    const std::string* value = Lookup(key);
    if (!value) return fallback;
    if (auto number = ParseNumber<int>(*value)) return *number;
    WarnBadValue(key, *value, "an integer");
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const std::string* value = Lookup(key);
    if (!value) return fallback;
    // from_chars accepts "nan", which is turned away here; infinity passes.
    if (auto number = ParseNumber<float>(*value); number && !std::isnan(*number)) return *number;
    WarnBadValue(key, *value, "a number");
    return fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    const std::string* value = Lookup(key);
    if (!value) return fallback;
    if (auto flag = ParseBool(*value)) return *flag;
    WarnBadValue(key, *value, "true or false");
    return fallback;
}

// Keys sharing a prefix lie side by side in a sorted map, so each walk starts at lower_bound and
// ends at the first other key: for "ui." it takes "ui.a" and "ui.b" and stops at "video". The set
// merges keys found in both layers.
std::vector<std::string> Settings::KeysWithPrefix(std::string_view prefix) {
    std::set<std::string, std::less<>> keys;
    for (const ValueMap* layer : {&Values().file, &Values().overrides}) {
        for (auto it = layer->lower_bound(prefix); it != layer->end() && it->first.starts_with(prefix); ++it)
            keys.insert(it->first);
    }
    return {keys.begin(), keys.end()};
}

unsigned long long Settings::Version() {
    return Values().version;
}

void Settings::Reset() {
    Values().file.clear();
    Values().overrides.clear();
    // Counts on instead of restarting at zero, so a version remembered from before the reset can't
    // match again.
    ++Values().version;
}

}  // namespace engine
