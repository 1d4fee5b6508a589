#pragma once
// The hand-placed walls of the first levels, read from the text resource "twistpath/hand_levels".

#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace twistpath {

struct HandWall {
    enum class Kind { Ring, Arc, Radial };
    Kind kind = Kind::Ring;
    // Ring: radius, chords. Arc: radius, from, to. Radial: radius1, radius2, angle.
    float a = 0;
    float b = 0;
    float c = 0;
    float depth = 1;
    std::vector<int> gaps;  // ring chords left out
};

class HandLevels {
public:
    static constexpr const char* kResource = "twistpath/hand_levels";

    // Lines that do not parse, or that ask for more than a maze can hold (a radius outside 0..100, an
    // arc angle outside -360..360, an arc wrapping through 0 that ends below it, more than 360 ring
    // chords), are logged and left out; the rest still builds.
    static HandLevels Parse(std::string_view text);
    // Loads the resource; a missing one is logged and gives empty walls.
    static HandLevels Load();
    // Loaded once, on first use.
    static const HandLevels& Shared();

    // The walls of a level's sub-level, in placing order; empty when none are listed.
    const std::vector<HandWall>& Walls(int level, int subLevel) const;
    bool Has(int level, int subLevel) const { return walls_.count({level, subLevel}) != 0; }

private:
    std::map<std::pair<int, int>, std::vector<HandWall>> walls_;
};

}  // namespace twistpath
