#pragma once
// Shakes a point about where it stood when the tween started, and puts it back there at the end.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/leaf_node.h"

namespace engine::tween_detail {

class ShakeTween final : public LeafNode {
public:
    // `offsets` end with zero (see ShakeOffsets); the shake visits them at equal intervals.
    ShakeTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
               std::vector<glm::vec3> offsets, float duration);

    void SetRelative(bool relative) override;
    void SetSpeedBased(bool speedBased) override;

private:
    float Capture() override;
    void Apply(int loop, float progress) override;

    std::function<glm::vec3()> getter_;
    std::function<void(const glm::vec3&)> setter_;
    std::vector<glm::vec3> points_;  // zero, then the offsets
    glm::vec3 origin_{0};
};

}  // namespace engine::tween_detail
