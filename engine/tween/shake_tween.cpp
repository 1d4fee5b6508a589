/*
 * Plays a list of offsets as straight, equally long segments around an origin that Capture reads
 * and Apply adds to each interpolated offset.
 */
#include "engine/tween/shake_tween.h"

#include <algorithm>

namespace engine::tween_detail {

ShakeTween::ShakeTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                       std::vector<glm::vec3> offsets, float duration)
    : LeafNode(duration), getter_(std::move(getter)), setter_(std::move(setter)) {
    points_.reserve(offsets.size() + 1);
    points_.push_back(glm::vec3(0));
    points_.insert(points_.end(), offsets.begin(), offsets.end());
    // An empty list still yields one segment, so `segments - 1` in Apply cannot wrap below zero.
    if (points_.size() < 2) points_.push_back(glm::vec3(0));
}

void ShakeTween::SetRelative(bool) {
    Warn("a shake is always about its start point");
}
void ShakeTween::SetSpeedBased(bool) {
    Warn("a shake cannot be speed-based");
}

float ShakeTween::Capture() {
    origin_ = getter_();
    return 0;
}

void ShakeTween::Apply(int, float progress) {
    const size_t segments = points_.size() - 1;
    const float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
    // At progress 1 `scaled` equals the segment count; holding the index at the last segment makes
    // `along` 1, which lands exactly on the final point.
    const size_t index = std::min(static_cast<size_t>(scaled), segments - 1);
    const float along = scaled - static_cast<float>(index);
    setter_(origin_ + points_[index] * (1 - along) + points_[index + 1] * along);
}

}  // namespace engine::tween_detail
