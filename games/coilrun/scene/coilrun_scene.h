#pragma once
// The scene "scene_Coilrun", built in code.

namespace coilrun::scene {

// Where the snake starts, and the camera's start (the view's centre); the head climbs from the
// lower part of the view.
inline constexpr float kSnakeStartY = -5.0f;
// Tuning of the hit cadence: the delay before the k-th hit in a row on one block, shrinking so that
// a long block melts faster and faster.
inline constexpr float kFirstHitDelay = 0.12f;

void BuildScene();

}  // namespace coilrun::scene
