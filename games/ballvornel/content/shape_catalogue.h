#pragma once
// The shape templates "Shape/<name>": round, square and starred plates, rings, bowls and domes with a
// goal hole, rims, walls and spiral channels, each with the gems it carries.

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
