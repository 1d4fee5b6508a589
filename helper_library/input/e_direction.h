#pragma once
// The four screen directions of a swipe, and none. Up is towards the top of the screen.

namespace helper {

enum class EDirection { Up = 0, Down = 1, Right = 2, Left = 3, None = 4 };

}  // namespace helper
