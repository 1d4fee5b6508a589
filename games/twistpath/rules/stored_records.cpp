/*
 * Reads a typed level, falling back to 1 for anything it cannot accept.
 */
#include "games/twistpath/rules/stored_records.h"

#include <cctype>
#include <cstdint>

namespace twistpath {

int StoredRecords::ParseLevelField(std::string_view text) {
    // The cast matters: isspace is undefined for a negative char.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Covers blank text and a lone sign.
    if (text.empty()) return 1;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 1;
        value = value * 10 + (c - '0');
        // Checked at each digit, so a long run of digits stops before it can overflow; 100001
        // gives 1, not the maximum.
        if (value > kMaxLevel) return 1;
    }
    if (negative || value < 1) return 1;
    return static_cast<int>(value);
}

}  // namespace twistpath
