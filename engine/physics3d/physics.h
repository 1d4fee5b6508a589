#pragma once
// Process-wide 3D physics settings, kept across scenes and runtimes, and the 3D queries.
// A static or kinematic shape that should push what it carries (a tilting plate, a turning maze) is moved
// in a per-step hook: moved once per frame, it pushes with the whole pose change over one step.

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics3d/raycast_hit.h"

namespace engine {

class Collider;
class Object;

enum class QueryTriggers { Ignore, Include };

class Physics {
public:
    static constexpr unsigned kAllLayers = ~0u;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Reaches live bodies at the next step and wakes sleeping ones.
    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);

    // A static or kinematic collider whose transform moves farther than this, or turns by more than the
    // jump angle, in one step is re-placed rather than moved: it pushes nothing (see Physics3DWorld).
    static float JumpDistance();
    static void SetJumpDistance(float distance);
    static float JumpAngle();  // degrees
    static void SetJumpAngle(float degrees);
    // The next pose change of every body and collider in this object's subtree is a jump: a re-placed
    // shape or a reused pooled object arrives without pushing anything.
    static void MarkTeleported(Object& root);

    // Layer masks have bit (1 << layer) per object layer. Triggers count only when asked.
    // A ray never hits a convex collider that contains its origin.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit = nullptr,
                        float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    // Skips colliders the sphere already overlaps at its origin.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                           unsigned layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                unsigned layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Ignore);
};

}  // namespace engine
