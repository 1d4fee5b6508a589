#pragma once
// The primary pointer: one finger or the left mouse button owns it from press to release, so its
// down and up always pair; the position stays at the last point after release.

#include <vector>

#include <glm/glm.hpp>

#include "engine/input/press_tracker.h"
#include "engine/input/touch.h"

namespace engine {

class PointerTracker {
public:
    // Call once a frame after the touches and mouse buttons of the frame are known.
    void Update(const std::vector<Touch>& touches, const PressTracker<int>& mouse, glm::vec2 mousePosition);
    void Clear();

    bool Down() const { return down_; }
    bool Held() const { return held_; }
    bool Up() const { return up_; }
    glm::vec2 Position() const { return position_; }

private:
    enum class Owner { None, Finger, Mouse };

    void FollowFinger(const std::vector<Touch>& touches);
    void FollowMouse(const PressTracker<int>& mouse, glm::vec2 mousePosition);
    void Claim(const std::vector<Touch>& touches, const PressTracker<int>& mouse, glm::vec2 mousePosition);

    Owner owner_ = Owner::None;
    int finger_ = 0;
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    glm::vec2 position_{0.0f};
};

}  // namespace engine
