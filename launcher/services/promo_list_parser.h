#pragma once
// Reads the remote cross-promotion list: records separated by '*' (the text before the first '*' is
// a header and ignored), fields by ','. Field 0 of a record is ignored; fields 1 to 7 are the
// preference key, name, link, package id, bonus, icon address and description; more are ignored.
// The icon address and the description are trimmed, and "=s144" in the icon address becomes "=s256".
//
// The list comes from outside, so a record that cannot be used makes the whole list fail: fewer than
// eight fields, a bonus that is not a decimal integer, an empty key, a link or icon address that is
// not http(s), a package id outside [A-Za-z0-9._]+. Any other key is kept: it names a stored value.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/services/class_my_ads.h"

namespace launcher {

class PromoListParser {
public:
    // None on a malformed list, with the reason in `error` when given. A text without '*' is a
    // valid list of no records.
    static std::optional<std::vector<ClassMyAds>> Parse(std::string_view text, std::string* error = nullptr);

    static bool IsValidKey(std::string_view key);
    static bool IsWebAddress(std::string_view url);
    static bool IsPackageId(std::string_view id);
};

}  // namespace launcher
