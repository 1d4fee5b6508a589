#pragma once
// The offsets a shake visits: each swings roughly opposite to the last, turned by up to `randomness`
// degrees, and the last is zero. The same arguments always give the same offsets.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// `vibrato` is shakes per second; `strength` is the largest offset on each axis (an axis at 0 stays still);
// with `fadeOut` the offsets shrink linearly towards the end.
std::vector<glm::vec3> ShakeOffsets(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                    bool fadeOut, uint32_t seed);

}  // namespace engine
