#pragma once
// The words the screens show for their fixed text keys.

#include <string>
#include <string_view>

namespace swishbolt {

// The key itself when it has no entry.
std::string Words(std::string_view key);

}  // namespace swishbolt
