/*
 * Works out where the camera is at a moment of the pan and where a left-over ball goes in one
 * step.
 */
#include "games/twistpath/rules/transition.h"

namespace twistpath {

glm::vec3 Transition::CameraDuringPan(int maze, float t) {
    glm::vec3 at = CameraAt(maze);
    at.y -= kMazeSpacing * t / kPanTime;
    return at;
}

glm::vec3 Transition::PullBall(glm::vec3 position, int maze, float dt) {
    const float base = MazeHeight(maze);
    if (position.y <= base - 28) return position;
    // One unit below the line tested above, so a pulled ball crosses it and is then left alone.
    const glm::vec3 target{0, base - 29, 0};
    const glm::vec3 to = target - position;
    const float distance = glm::length(to);
    const float step = kPullSpeed * dt;
    if (distance <= step || distance <= 0) return target;
    return position + to * (step / distance);
}

}  // namespace twistpath
