#pragma once
// A transform's world pose and lossy scale in one walk up the hierarchy, computed exactly as
// Transform::Position(), Rotation() and LossyScale() do, so equal inputs give bit-equal results.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

struct WorldPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

// The local-to-world frame of a transform.
struct WorldFrame {
    glm::mat4 matrix{1};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

// Keeps the frame of the last parent asked for: siblings (walls of one maze, balls in it) share it.
// Valid while no transform above that parent is written.
class ParentFrameCache {
public:
    const WorldFrame& Of(const Transform& parent);
    // The inverse of that frame's matrix, for writing world poses under the parent.
    const glm::mat4& InverseOf(const Transform& parent);
    void Clear() { parent_ = nullptr; }

private:
    const Transform* parent_ = nullptr;
    WorldFrame frame_;
    bool inverted_ = false;
    glm::mat4 inverse_{1};
};

WorldFrame FrameOf(const Transform& transform);
WorldPose PoseOf(const Transform& transform);
WorldPose PoseOf(const Transform& transform, ParentFrameCache& cache);

// Writes a world pose to a transform as SetPosition and SetRotation would, and returns what PoseOf reads
// back from it afterwards.
WorldPose WritePose(Transform& transform, const glm::vec3& position, const glm::quat& rotation,
                    ParentFrameCache& cache);

}  // namespace engine
