#pragma once
// Plays the game as a player would, through swipes only: each frame it looks at the ball and the
// current shape's goal and drags a finger so that the shape tilts the ball towards the goal hole,
// easing off as the ball picks up speed. Between shapes it lifts the finger.

#include <glm/glm.hpp>

namespace ballvornel::test {

class SwipePilot {
public:
    // Feeds this frame's touch; call before each frame runs.
    void Drive();
    void Release();

private:
    bool down_ = false;
    glm::vec2 finger_{0};
    glm::vec3 value_{0};  // the accumulated swipe the pilot believes the game holds
    const void* shape_ = nullptr;
};

}  // namespace ballvornel::test
