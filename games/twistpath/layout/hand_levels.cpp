/*
 * Reads hand-placed walls from a text resource and files them by level and sub-level. Shared loads
 * once through Load, Parse splits the text into lines and strips comments, and ParseWall checks
 * one wall's numbers before it is stored. A line that starts with a level number but fails a check
 * is logged and skipped, and the rest still load.
 */
#include "games/twistpath/layout/hand_levels.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace twistpath {

namespace {

// Bounds of what a hand-placed wall may ask for. Past them an arc would split into halves for ever,
// a ring would make billions of pieces, and chord lengths would leave every number.
constexpr float kMaxRadius = 100;
constexpr float kMaxAngle = 360;
constexpr int kMaxChords = 360;

bool IsRadius(float v) {
    // NaN fails both comparisons, so these range checks need no separate finite test.
    return v >= 0 && v <= kMaxRadius;
}
bool IsAngle(float v) {
    return v >= -kMaxAngle && v <= kMaxAngle;
}

std::optional<HandWall> ParseWall(std::istringstream& in) {
    std::string kind;
    HandWall wall;
    if (!(in >> kind)) return std::nullopt;
    auto finite = [](float v) { return std::isfinite(v); };
    if (kind == "ring") {
        wall.kind = HandWall::Kind::Ring;
        int chords = 0;
        if (!(in >> wall.a >> chords) || !IsRadius(wall.a) || chords <= 0 || chords > kMaxChords)
            return std::nullopt;
        wall.b = static_cast<float>(chords);
        int gap = 0;
        while (in >> gap) wall.gaps.push_back(gap);
    } else if (kind == "arc") {
        wall.kind = HandWall::Kind::Arc;
        if (!(in >> wall.a >> wall.b >> wall.c) || !IsRadius(wall.a) || !IsAngle(wall.b) || !IsAngle(wall.c))
            return std::nullopt;
        // An arc that wraps through 0 runs from its start to 360 and on from 0 to its end.
        if (wall.b > wall.c && wall.c < 0) return std::nullopt;
    } else if (kind == "radial") {
        wall.kind = HandWall::Kind::Radial;
        // The ray's angle has no range limit, so it needs the finite test that IsRadius makes
        // needless for the radii.
        if (!(in >> wall.a >> wall.b >> wall.c) || !IsRadius(wall.a) || !IsRadius(wall.b) || !finite(wall.c))
            return std::nullopt;
        float depth = 0;
        if (in >> depth) {
            if (!finite(depth) || depth <= 0) return std::nullopt;
            wall.depth = depth;
        }
    } else {
        return std::nullopt;
    }
    in >> std::ws;
    // Text left over after the last value refuses the whole wall: arc 2 0 90 5 stops at the 5.
    if (!in.eof()) return std::nullopt;
    return wall;
}

}  // namespace

HandLevels HandLevels::Parse(std::string_view text) {
    HandLevels levels;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before any skip, so the warning gives the line's true place in the text.
        ++number;
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        int level = 0;
        int subLevel = 0;
        if (!(in >> level)) continue;  // blank or comment
        std::optional<HandWall> wall;
        // A level below 1 or a sub-level outside 0 to 2 leaves wall empty and falls into the same
        // warning as a bad wall.
        if (in >> subLevel && level >= 1 && subLevel >= 0 && subLevel <= 2) wall = ParseWall(in);
        if (!wall) {
            engine::Log::Warning("Twistpath layout line " + std::to_string(number) +
                                 " not understood: " + line);
            continue;
        }
        levels.walls_[{level, subLevel}].push_back(std::move(*wall));
    }
    return levels;
}

HandLevels HandLevels::Load() {
    const auto text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::Log::Error(std::string("Twistpath layouts not found: ") + kResource);
        // An empty set still answers Walls, with no walls for any level.
        return {};
    }
    return Parse(*text);
}

const HandLevels& HandLevels::Shared() {
    static const HandLevels levels = Load();
    return levels;
}

const std::vector<HandWall>& HandLevels::Walls(int level, int subLevel) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<HandWall> kNone;
    const auto it = walls_.find({level, subLevel});
    return it == walls_.end() ? kNone : it->second;
}

}  // namespace twistpath
