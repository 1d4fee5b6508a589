/*
 * Builds a repeatable list of shake offsets from a seed. A unit direction is drawn within the axes
 * whose strength is not zero; each later step flips it and, with two or three such axes, turns it
 * a little. Strength and an optional fade then scale it, and a zero closes the list. All
 * randomness comes from one generator used in a fixed order, so adding, removing or reordering a
 * draw changes the shake that existing seeds give.
 */
#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// mt19937's output is fixed by the standard; the distributions are not, so floats are made by hand.
class Draw {
public:
    explicit Draw(uint32_t seed) : engine_(seed) {}
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    float Unit() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float Signed() { return Unit() * 2 - 1; }                                           // [-1, 1)

    // Equal slices of z cover equal areas of a sphere, so a uniform z and a uniform angle spread
    // the points evenly.
    glm::vec3 OnSphere() {
        const float z = Signed();
        const float angle = Unit() * kTwoPi;
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        return {r * std::cos(angle), r * std::sin(angle), z};
    }

private:
    std::mt19937 engine_;
};

}  // namespace

std::vector<glm::vec3> ShakeOffsets(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                    bool fadeOut, uint32_t seed) {
    // At least one step, even for a zero duration: 0.5 seconds at vibrato 10 gives 5 steps, and 6
    // offsets with the closing zero.
    const int count =
        std::max(1, static_cast<int>(std::lround(std::max(duration, 0.0f) * std::max(vibrato, 1))));
    const float maxTurn = glm::radians(std::clamp(randomness, 0.0f, 180.0f));
    Draw draw(seed);

    // The offsets live in the span of the axes that shake.
    int moving[3];
    int movingCount = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (strength[axis] != 0) moving[movingCount++] = axis;
    }
    glm::vec3 still(0);  // in a plane, the turns are about the axis that stays still
    glm::vec3 direction(0);
    if (movingCount == 3) {
        direction = draw.OnSphere();
    } else if (movingCount == 2) {
        const float angle = draw.Unit() * kTwoPi;
        direction[moving[0]] = std::cos(angle);
        direction[moving[1]] = std::sin(angle);
        for (int axis = 0; axis < 3; ++axis) {
            if (axis != moving[0] && axis != moving[1]) still[axis] = 1;
        }
    } else if (movingCount == 1) {
        direction[moving[0]] = 1;
    }

    std::vector<glm::vec3> offsets;
    offsets.reserve(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            direction = -direction;
            const float turn = draw.Signed() * maxTurn;
            if (movingCount == 3) {
                glm::vec3 axis = glm::cross(direction, draw.OnSphere());
                // A draw almost parallel to the direction leaves no usable axis to normalize. The
                // z axis is tried next, and x serves when the direction itself lies along z.
                if (glm::length(axis) < 1e-4f) axis = glm::cross(direction, glm::vec3(0, 0, 1));
                if (glm::length(axis) < 1e-4f) axis = glm::vec3(1, 0, 0);
                direction = glm::normalize(glm::angleAxis(turn, glm::normalize(axis)) * direction);
            } else if (movingCount == 2) {
                direction = glm::normalize(glm::angleAxis(turn, still) * direction);
            }
        }
        // With 5 steps the factors are 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        offsets.push_back(direction * strength * fade);
    }
    offsets.push_back(glm::vec3(0));
    return offsets;
}

}  // namespace engine
