#pragma once
// Where a ball of one radius can stand in a maze and still roll out of it: a grid of cells whose
// centres are clear of every wall grown by the radius, flooded from outside the maze. The blob is
// laid out as a square whatever the walls, so some of its places fall in pockets the walls close
// for good, or inside a wall; such balls could never leave, and the maze would never end.

#include <vector>

#include <glm/glm.hpp>

#include "games/twistpath/layout/level_layout.h"
#include "games/twistpath/layout/wall_pieces.h"

namespace twistpath {

class OpenSpace {
public:
    OpenSpace(const WallPieces& pieces, float radius);

    bool LeadsOut(glm::vec2 point) const;
    // The points as given where they lead out; each other one moved to the nearest cell that does and
    // lies at least `clearance` from every point placed so far.
    std::vector<glm::vec2> Settle(const std::vector<glm::vec2>& points, float clearance) const;

private:
    int IndexOf(float v) const;
    float CentreOf(int i) const;
    size_t CellOf(glm::vec2 point) const;

    float half_ = 0;
    int side_ = 0;
    std::vector<char> out_;  // 1 where a ball rolls out from
};

// Where the maze's balls start, in the maze: the blob's square, with the balls it would shut in moved
// to the nearest places that lead out, a ball apart.
std::vector<glm::vec2> BlobPlaces(const LevelLayout& layout, float ballRadius);

}  // namespace twistpath
