/*
 * Reads level texts into shape lists and derives two names from a level number: the path of its
 * text and its colour pattern. ParseLevelText cuts the text into lines, splits a line into fields
 * and range-checks the numbers, with Trim and ParseInt doing the low-level work. The two name
 * functions depend on the ABTest switches at the moment of the call, so their results can change
 * when a switch does.
 */
#include "games/ballvornel/level/level_text.h"

#include <charconv>

#include "engine/core/log.h"
#include "games/ballvornel/rules/ab_test.h"

namespace ballvornel {

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: an overflowing number sets the error, while "12x" parses as 12 and is
    // caught only because the end is not reached.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace {

std::vector<std::string_view> SplitSpaces(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        // Neighbouring spaces produce an empty field, so "a  b" gives three fields. At least one
        // field comes back even for an empty line, which lets the caller read fields[0].
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

}  // namespace

namespace {

// A turn is at most one whole turn either way; a shape carries a handful of gems.
constexpr int kMaxTurn = 360;
constexpr int kMaxGemValue = 99;

std::optional<int> InRange(std::optional<int> value, int low, int high) {
    return value && *value >= low && *value <= high ? value : std::nullopt;
}

}  // namespace

std::optional<StageInfo> ParseLevelText(std::string_view text) {
    StageInfo info;
    size_t start = 0;
    for (int lineNo = 0; start <= text.size(); ++lineNo) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // This test comes before the header test, so a blank first line ends the reading with an
        // empty but valid list.
        if (Trim(line).empty()) break;
        if (lineNo == 0) continue;  // header
        std::vector<std::string_view> fields = SplitSpaces(Trim(line));
        std::optional<int> rotation =
            fields.size() >= 3 ? InRange(ParseInt(fields[1]), -kMaxTurn, kMaxTurn) : std::nullopt;
        std::optional<int> crystal =
            fields.size() >= 3 ? InRange(ParseInt(fields[2]), 0, kMaxGemValue) : std::nullopt;
        if (!rotation || !crystal || fields[0].empty()) {
            engine::Log::Error("Level line cannot be read. line=" + std::to_string(lineNo) +
                               " text=" + std::string(Trim(line)));
            // One bad line discards the shapes already read, so a level is never returned in part.
            return std::nullopt;
        }
        info.shapeList.push_back({std::string(fields[0]), *rotation, *crystal});
    }
    return info;
}

std::string LevelTextPath(int level) {
    const char* folder = ABTest::AnyMap() ? "Level3/" : ABTest::IsDebugOldLevel() ? "Level/" : "Level2/";
    return kAssetFolder + std::string(folder) + std::to_string(level);
}

std::string GetMaterialType(int level) {
    int pattern;
    if (ABTest::IsChangeEveryLevel()) {
        // The second modulo keeps levels below 1 in range: level 0 gives -1, then 30. Level 32
        // wraps to 0.
        pattern = ((level - 1) % 31 + 31) % 31;
    } else {
        // Five levels in a row share a pattern: 1 to 5 give block 0 and 6 gives block 1. With 21
        // patterns, level 106 is block 21 and starts again at 0.
        int block = (level - 1) / 5;
        int count = ABTest::IsDebugOldLevel() ? 11 : ABTest::IsMoreBgPatterns() ? 31 : 21;
        pattern = (block % count + count) % count;
    }
    return "Pattern" + std::to_string(pattern);
}

}  // namespace ballvornel
