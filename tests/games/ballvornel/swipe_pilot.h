#pragma once
// Plays the game as a player would, through swipes only. It looks at the shape the ball is on, finds
// the way to the goal hole (a route over where the ball can roll, kept clear of walls and open
// edges), and each frame drags a finger so that the tilt rolls the ball along it at a speed the room
// around it allows. The tilt it asks for is the one that gives the ball the acceleration it wants on
// the surface under it, so bowls and domes are leaned against. Between shapes it lifts the finger,
// and when the finger would run off the screen it lifts and puts it down again in the middle.

#include <glm/glm.hpp>

namespace ballvornel::test {

class ShapeRoute;

class SwipePilot {
public:
    // Feeds this frame's touch; call before each frame runs.
    void Drive();
    void Release();

private:
    bool down_ = false;
    glm::vec2 finger_{0};
    const void* shape_ = nullptr;
    const ShapeRoute* route_ = nullptr;
    float nudge_ = 0.02f;
};

}  // namespace ballvornel::test
