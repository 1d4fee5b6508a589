#pragma once
// Lines for looking at what code computes (paths, radii, hit points): every camera draws them over
// the world in debug builds only, so they never change what a release build shows. A line stays
// for its duration in unscaled seconds, or for the frame it was added in when the duration is 0.
// Main thread only.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

class RenderList;

struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Color color = Color::White();
    double until = 0;  // unscaled time after which it goes
};

class DebugLines {
public:
    // World units: thin at a phone camera's usual distance.
    static constexpr float kWidth = 0.02f;

    static void Add(const glm::vec3& from, const glm::vec3& to, Color color = Color::White(),
                    float duration = 0);
    static const std::vector<DebugLine>& Lines();
    // The render system's, at each frame's start: forgets the lines whose time is over by then.
    static void DropExpired(double unscaledNow);
    // What a camera draws of them: nothing outside debug builds.
    static void Submit(RenderList& list);
    static void Clear();
};

}  // namespace engine
