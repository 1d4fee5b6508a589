#pragma once
// The game's stored keys and the rules that keep what is read from them sound.

#include <string_view>

namespace twistpath {

struct StoredRecords {
    static constexpr const char* kLevel = "Level";
    static constexpr const char* kBestScore = "BestScore";  // shared with another game of the collection
    static constexpr int kMaxFieldLevel = 100000;

    // A stored level below 1 reads as 1.
    static int ReadLevel(int stored) { return stored < 1 ? 1 : stored; }
    // The settings field: a decimal integer; anything else, or a value outside 1..100000, is level 1.
    static int ParseLevelField(std::string_view text);
};

}  // namespace twistpath
