#pragma once
// The values a preference can hold, and the maps the store keeps them in.

#include <map>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

// Ordered by key so that dumps come out sorted; std::less<> allows lookups by string_view.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// One write not yet committed: a value to store under the key, or null to delete the key.
struct PrefChange {
    const std::string* key;
    const PrefValue* value;
};

const char* PrefTypeName(const PrefValue& value);

}  // namespace engine
