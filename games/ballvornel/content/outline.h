#pragma once
// Footprints of the shapes as signed distances in the x-z plane: negative inside, zero on the outline.
// Circles, boxes and strips are exact distances; a star-like outline given by its radius at each
// angle keeps only the sign right, which is all the tessellation needs. Combine them with Union and
// Cut, which keep the outline where the parts meet.

#include <functional>
#include <initializer_list>

#include <glm/glm.hpp>

namespace ballvornel::outline {

using Field = std::function<float(glm::vec2)>;

// The point at `degrees` (counter-clockwise from +x towards +z) and `radius` from the origin.
glm::vec2 Polar(float degrees, float radius);

Field Circle(glm::vec2 centre, float radius);
Field Ring(float inner, float outer);
// A box of half sides `half` with corners rounded by `round`.
Field Box(glm::vec2 centre, glm::vec2 half, float round);
// Everything within `half` of the segment from a to b: a strip with round ends.
Field Strip(glm::vec2 a, glm::vec2 b, float half);
// A regular polygon with a corner at `turn` degrees, its sides `apothem` from the origin, its corners
// rounded by `round`.
Field Polygon(int corners, float apothem, float round, float turn);
// Inside where the distance from the origin is below radiusAt(angle in degrees).
Field Radial(std::function<float(float)> radiusAt);

Field Union(std::initializer_list<Field> parts);
// `a` with `b` taken away.
Field Cut(Field a, Field b);

}  // namespace ballvornel::outline
