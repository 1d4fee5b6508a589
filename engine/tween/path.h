#pragma once
// A path through points, walked by the fraction of its length so that a linear ease moves at constant speed.

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every point
};

class Path {
public:
    // `resolution` is the number of samples per segment that measure a curved path's length; at least 1.
    Path(std::vector<glm::vec3> points, PathType type, int resolution);

    // The point at `fraction` (clamped to [0, 1]) of the length; exactly the first and last points at the
    // ends.
    glm::vec3 PointAt(float fraction) const;
    float Length() const { return length_; }
    const std::vector<glm::vec3>& Points() const { return points_; }

private:
    struct Sample {
        size_t segment;
        float along;     // 0 to 1 within the segment
        float distance;  // from the start of the path
    };

    glm::vec3 SegmentPoint(size_t segment, float along) const;

    std::vector<glm::vec3> points_;
    PathType type_;
    std::vector<Sample> samples_;
    float length_ = 0;
};

}  // namespace engine
