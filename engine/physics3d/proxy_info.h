#pragma once
// What a Bullet collision object of the 3D world stands for; the object's user pointer points here.

#include <cmath>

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
    bool carried = false;       // dynamic, moved along this step because its transform (or an ancestor) moved
    glm::vec3 stepStart{0};     // dynamic: where it stood when the step began
    float stepTravel = 0;       // dynamic, after the step: how far it moved, apart from being carried
    // How far any point of it may travel during this step, 0 when that is too little to matter, and the
    // same for the step before (contact distances raised for it then go back to Bullet's own).
    float reach = 0;
    float reachBefore = 0;
    // Of its Bullet shape: the contact distance Bullet gives it, and the radius about its origin that
    // holds the whole shape. Of a body: the radius of a sphere inside its smallest solid collider.
    float contactDistance = 0;
    float motionDisc = 0;
    float innerRadius = 0;
};

// The two moved by the same rigid motion this step.
inline bool SameMotion(const ProxyInfo& a, const ProxyInfo& b) {
    // Float noise of composing the same ancestor motion through different children stays far below these.
    constexpr float kShiftTolerance = 1e-3f;
    constexpr float kTurnTolerance = 1e-6f;  // on 1 - |dot| of the two turns (about 0.16 degrees)
    return glm::length(a.motionShift - b.motionShift) <= kShiftTolerance &&
           1.0f - std::fabs(glm::dot(a.motionTurn, b.motionTurn)) <= kTurnTolerance;
}

// A body carried along by the same motion as a shape moved by a write: the shape is still toward it.
inline bool CarriedWith(const ProxyInfo& body, const ProxyInfo& shape) {
    return body.carried && shape.movedByWrite && SameMotion(body, shape);
}

// A step's motion over this part of a body's inner radius is fast: ordinary contacts may miss it.
inline constexpr float kFastFraction = 0.5f;

// Reads the two shape facts above.
template <class Shape>
void TakeShapeFacts(ProxyInfo& info, const Shape& shape, float defaultDistance) {
    info.contactDistance = shape.getContactBreakingThreshold(defaultDistance);
    info.motionDisc = shape.getAngularMotionDisc();
}

}  // namespace engine
