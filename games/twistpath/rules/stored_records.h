#pragma once
// The game's stored keys and the rules that keep what is read from them sound.

#include <string_view>

namespace twistpath {

struct StoredRecords {
    static constexpr const char* kLevel = "Level";
    static constexpr const char* kBestScore = "BestScore";  // shared with another game of the collection
    // The highest level the game plays: the settings field's bound, where the stored level stops too.
    static constexpr int kMaxLevel = 100000;

    // A stored level below 1 reads as 1; one past the highest as the highest (what else it drives, from
    // the layout seed to the ball count, stays in range).
    static int ReadLevel(int stored) { return stored < 1 ? 1 : stored > kMaxLevel ? kMaxLevel : stored; }
    // The level after a finished one; the highest stays.
    static int NextLevel(int level) { return level < kMaxLevel ? level + 1 : kMaxLevel; }
    // The settings field: a decimal integer; anything else, or a value outside 1..100000, is level 1.
    static int ParseLevelField(std::string_view text);
};

}  // namespace twistpath
