#pragma once
// The shape templates "Shape/<name>": round, square, starred and petalled plates, rings, bowls and
// domes, walled mazes and spirals, and open paths and islands, each with its goal hole, most in a
// rimmed and an open version, each with the gems it carries.

#include <string>
#include <vector>

namespace ballvornel {

struct ShapeKind {
    std::string name;
    int gems;
};

// Every template name with its gem count, in catalogue order.
const std::vector<ShapeKind>& ShapeKinds();
// Registers the shape templates, the flag "Shape/Shape_Flag" and the gem "Crystal/Crystal_diamond".
void RegisterShapeTemplates();

inline constexpr float kShapeThickness = 0.35f;

}  // namespace ballvornel
