/*
 * Turns the promotion list's text into records and refuses the whole list at the first bad one.
 * Parse cuts the text at '*' and each record at ',', then converts the fields and checks the key,
 * both addresses and the package id. The splitting and trimming helpers return views into the
 * caller's text, so that text must stay alive until Parse returns. Errors name the record, counted
 * from 0.
 */
#include "launcher/services/promo_list_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace launcher {
namespace {

constexpr int kFieldCount = 8;

// Keeps empty parts: "a,,b" gives three, and an empty text gives one empty part. The result
// therefore has at least one element, which Parse needs for its size() - 1.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The cast is needed because isspace is undefined for negative char values other than EOF.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars accepts no leading '+', so one is removed first: " +5 " gives 5. "12x" fails because
// the number must reach the end of the text, and a value too large for int fails too.
std::optional<int> ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+' ||
        (text.size() > 1 && text[0] == '-' && !std::isdigit(static_cast<unsigned char>(text[1]))))
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Goes on after the inserted text, so a replacement is not searched again. `from` must not be
// empty, or the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool PromoListParser::IsValidKey(std::string_view key) {
    // The key is only ever bound as a store parameter, so any text will do but none at all.
    return !key.empty();
}

bool PromoListParser::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // The host ends at the first '/', '?' or '#', or with the text. A slash right after the scheme
    // leaves it empty, and the address is refused.
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    if (host.empty()) return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

bool PromoListParser::IsPackageId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
}

std::optional<std::vector<ClassMyAds>> PromoListParser::Parse(std::string_view text, std::string* error) {
    auto fail = [&](size_t record, const std::string& why) -> std::optional<std::vector<ClassMyAds>> {
        if (error) *error = "record " + std::to_string(record) + ": " + why;
        return std::nullopt;
    };
    std::vector<std::string_view> parts = Split(text, '*');
    std::vector<ClassMyAds> records;
    records.reserve(parts.size() - 1);
    // Starts at 1 because what stands before the first '*' belongs to no record; a text without
    // '*' gives an empty list, not an error.
    for (size_t i = 1; i < parts.size(); ++i) {
        size_t record = i - 1;
        std::vector<std::string_view> fields = Split(parts[i], ',');
        if (fields.size() < kFieldCount)
            return fail(record, "has " + std::to_string(fields.size()) + " fields, needs " +
                                    std::to_string(kFieldCount));
        ClassMyAds ad;
        // Field 0 is not read, and fields after the eighth are ignored. Fields 1 to 4 are not
        // trimmed, so a stray space in the link or package id fails its check below.
        ad.dbName = fields[1];
        ad.name = fields[2];
        ad.link = fields[3];
        ad.packName = fields[4];
        std::optional<int> bonus = ParseDecimal(fields[5]);
        if (!bonus) return fail(record, "bonus is not a decimal integer");
        ad.bonus = *bonus;
        // Changes the size asked for in the icon's address to 256, in step with the side that
        // icons are fitted to on decode.
        ad.linkImage = ReplaceAll(std::string(Trim(fields[6])), "=s144", "=s256");
        ad.des = Trim(fields[7]);
        if (!IsValidKey(ad.dbName)) return fail(record, "key is empty");
        if (!IsWebAddress(ad.link)) return fail(record, "link is not an http or https address");
        if (!IsPackageId(ad.packName))
            return fail(record, "package id may hold only letters, digits, '.' and '_'");
        if (!IsWebAddress(ad.linkImage)) return fail(record, "icon is not an http or https address");
        records.push_back(std::move(ad));
    }
    return records;
}

}  // namespace launcher
