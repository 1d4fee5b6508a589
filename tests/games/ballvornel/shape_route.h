#pragma once
// The way a player sees across a shape: from the flood of where the ball can roll, the distance of
// every free cell to the goal hole, counted so that a way along the middle of a path beats one that
// grazes walls and open edges. Looked up in the shape's container frame.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ball_flood.h"

namespace ballvornel::test {

class ShapeRoute {
public:
    explicit ShapeRoute(const BallFlood& flood, glm::vec2 hole);

    // False when the flood found no way into the hole.
    bool Found() const { return found_; }
    // A point about `ahead` along the way from `at` to the hole; the hole's centre once it is that near.
    glm::vec2 Ahead(glm::vec2 at, float ahead) const;
    // How far `at` lies from the nearest wall, edge or hole that is not the goal, in scene units.
    float Room(glm::vec2 at) const;

    // The route of a shape template, found once per run on a copy far from everything else.
    static const ShapeRoute& Of(const std::string& kind, float radius);

private:
    int Nearest(glm::ivec2 cell) const;  // the nearest cell with a distance, or -1

    std::vector<float> distance_;  // to the hole; infinite where the ball cannot go
    std::vector<int> clearance_;   // in cells
    glm::vec2 hole_;
    bool found_ = false;
};

}  // namespace ballvornel::test
