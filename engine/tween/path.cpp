/*
 * Measures a path once and then turns fractions of its length into positions. The constructor
 * samples each segment and adds up the straight distances between samples; PointAt finds the two
 * samples around a distance and interpolates between them. With fewer than two points there are no
 * samples and the length stays 0, so PointAt returns before it would search them.
 */
#include "engine/tween/path.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

Path::Path(std::vector<glm::vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    if (points_.size() < 2) return;
    const int steps = type_ == PathType::Linear ? 1 : std::max(resolution, 1);
    samples_.push_back({0, 0, 0});
    glm::vec3 previous = points_.front();
    for (size_t segment = 0; segment + 1 < points_.size(); ++segment) {
        for (int step = 1; step <= steps; ++step) {
            const float along = static_cast<float>(step) / static_cast<float>(steps);
            const glm::vec3 point = SegmentPoint(segment, along);
            length_ += glm::distance(previous, point);
            samples_.push_back({segment, along, length_});
            previous = point;
        }
    }
}

glm::vec3 Path::PointAt(float fraction) const {
    if (points_.empty()) return glm::vec3(0);
    if (!(fraction > 0) || length_ <= 0) return points_.front();
    if (fraction >= 1) return points_.back();
    const float distance = fraction * length_;
    // Finds the first sample beyond the distance, which passes over zero-length stretches; the
    // opening sample at 0 ensures there is one before it. Straight segments through x = 0, 3 and 4
    // have length 4: fraction 0.5 is distance 2, two thirds into the first segment, so x = 2.
    auto after = std::upper_bound(samples_.begin(), samples_.end(), distance,
                                  [](float d, const Sample& s) { return d < s.distance; });
    if (after == samples_.end()) return points_.back();
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    // A sample that closes one segment is the start of the next.
    const float fromAlong = a.segment == b.segment ? a.along : 0.0f;
    const float span = b.distance - a.distance;
    const float blend = span > 0 ? (distance - a.distance) / span : 0.0f;
    return SegmentPoint(b.segment, fromAlong + (b.along - fromAlong) * blend);
}

glm::vec3 Path::SegmentPoint(size_t segment, float along) const {
    const glm::vec3& p1 = points_[segment];
    const glm::vec3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return p1 * (1 - along) + p2 * along;
    // Missing neighbours at the ends are mirrored, so the curve leaves and arrives along its end segments.
    const glm::vec3 p0 = segment > 0 ? points_[segment - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : 2.0f * p2 - p1;
    const float t = along;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at 0 and p2 at 1, and leaves p1 in the direction from p0 to p2, so neighbouring
    // segments join without a corner.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace engine
