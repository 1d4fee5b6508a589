/*
 * Declares a leaf tween that keeps the game's getter, setter and waypoints, and turns them into
 * movement along a Path that is built only once the tween starts.
 */
#pragma once
// Moves a point from where it stands through waypoints along a Path.

#include <functional>
#include <optional>
#include <vector>

#include "engine/tween/leaf_node.h"
#include "engine/tween/path.h"

namespace engine::tween_detail {

class PathTween final : public LeafNode {
public:
    PathTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
              std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution);

private:
    float Capture() override;
    void Apply(int loop, float progress) override;

    std::function<glm::vec3()> getter_;
    std::function<void(const glm::vec3&)> setter_;
    std::vector<glm::vec3> waypoints_;
    PathType type_;
    int resolution_;
    // Empty until Capture has run, since the first point is unknown before.
    std::optional<Path> path_;
};

}  // namespace engine::tween_detail
