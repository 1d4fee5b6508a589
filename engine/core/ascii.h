#pragma once
// Case folding for key names, schemes and words in settings: ASCII letters only, whatever the
// process locale.

#include <string>
#include <string_view>

namespace engine {

inline std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace engine
