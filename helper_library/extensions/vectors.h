#pragma once
// Vector conversions, and screen points to world points through the main camera.

#include <vector>

#include <glm/glm.hpp>

namespace helper::Extensions {

glm::vec2 ToVector2(glm::vec3 val);
glm::vec3 ToVector3(glm::vec2 val);
std::vector<glm::vec2> ToVector2Array(const std::vector<glm::vec3>& arr);
std::vector<glm::vec3> ToVector3Array(const std::vector<glm::vec2>& arr);

// The main camera's world point of the screen point (x, y, 0), as (x, y).
glm::vec2 ToWorldPoint(glm::vec2 val);
// The main camera's world point of the screen point, with z set to 0.
glm::vec3 ToWorldPoint(glm::vec3 val);

}  // namespace helper::Extensions
