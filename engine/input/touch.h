#pragma once
// One finger on the screen as a frame sees it, and the raw actions that feed it.

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Canceled;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left, y up
    glm::vec2 deltaPosition{0.0f};  // since the previous frame; zero when the touch began
};

// What the front end or a replay reports for a finger between two frames.
enum class TouchAction { Down, Move, Up, Cancel };

}  // namespace engine
