#pragma once
// Escapes text for a URL query or form body: space becomes '+', every byte but A-Z a-z 0-9 - _ . ~
// becomes %XX (so a literal '+' is sent as %2B).

#include <string>
#include <string_view>

namespace engine {

std::string FormEscape(std::string_view text);

}  // namespace engine
