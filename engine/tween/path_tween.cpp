/*
 * Builds the path from the position read when the tween starts and then moves along it; Capture
 * must have run before Apply, which reads that path.
 */
#include "engine/tween/path_tween.h"

namespace engine::tween_detail {

PathTween::PathTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                     std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution)
    : LeafNode(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {}

float PathTween::Capture() {
    const glm::vec3 start = getter_();
    std::vector<glm::vec3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(start);
    // Relative offsets all count from the start, not from the previous waypoint: start 5 with
    // offsets 1 and 2 gives 5, 6, 7.
    for (const glm::vec3& waypoint : waypoints_) points.push_back(Relative() ? start + waypoint : waypoint);
    path_.emplace(std::move(points), type_, resolution_);
    return path_->Length();
}

void PathTween::Apply(int loop, float progress) {
    glm::vec3 point = path_->PointAt(progress);
    // Later loops are shifted by the whole displacement: on a path from 5 to 7, loop 2 adds 4.
    if (Incremental() && loop > 0) {
        const auto& points = path_->Points();
        point += (points.back() - points.front()) * static_cast<float>(loop);
    }
    setter_(point);
}

}  // namespace engine::tween_detail
