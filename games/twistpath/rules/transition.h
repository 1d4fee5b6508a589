#pragma once
// Timings and paths of the end of a sub-level: the pause, the pull of the left-over balls, the camera pan.

#include <glm/glm.hpp>

namespace twistpath {

struct Transition {
    static constexpr float kMazeSpacing = 36;
    static constexpr float kEndPause = 0.26f;     // from the maze going quiet to the perfect check
    static constexpr float kReleasePause = 0.2f;  // walls off before the tilt
    static constexpr float kPanTime = 0.6f;
    static constexpr float kFinishPause = 1.5f;  // before the finish menu
    static constexpr float kPullSpeed = 60;      // units per second
    static constexpr float kExitDrop = 23;       // below the maze's height a ball is out
    static constexpr float kPerfectDrop = 20;
    static constexpr float kCameraHeight = 5;
    static constexpr float kCameraDistance = -60;

    static float MazeHeight(int maze) { return -kMazeSpacing * static_cast<float>(maze); }
    static glm::vec3 CameraAt(int maze) { return {0, kCameraHeight + MazeHeight(maze), kCameraDistance}; }
    // The camera during the pan from `maze` to the next one, t in [0, kPanTime].
    static glm::vec3 CameraDuringPan(int maze, float t);
    // A left-over ball above the line moves straight toward the pull point by at most 60 units/s.
    static glm::vec3 PullBall(glm::vec3 position, int maze, float dt);
};

}  // namespace twistpath
