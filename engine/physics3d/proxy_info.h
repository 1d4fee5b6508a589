#pragma once
// What a Bullet collision object of the 3D world stands for; the object's user pointer points here.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Body;
class Collider;

struct ProxyInfo {
    Body* body = nullptr;          // the body it belongs to (its compound, or one of its triggers)
    Collider* collider = nullptr;  // set when one collider stands alone (static, or a trigger)
    // This step's world motion from a transform write: new pose = turn * old pose + shift.
    glm::quat motionTurn{1, 0, 0, 0};
    glm::vec3 motionShift{0};
    bool movedByWrite = false;  // static or kinematic, moved this step with a pose-change velocity
    bool carried = false;       // dynamic, teleported this step because its transform (or an ancestor) moved
};

}  // namespace engine
