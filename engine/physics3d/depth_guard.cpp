#include "engine/physics3d/depth_guard.h"

#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/proxy_info.h"
#include "engine/physics3d/reach.h"

namespace engine {
namespace {

using bullet::ToBt;

constexpr btScalar kDeepest = 0.5f;  // of the sphere's radius

ProxyInfo* InfoOf(const btCollisionObject& object) {
    return static_cast<ProxyInfo*>(object.getUserPointer());
}

bool IsBall(const btCollisionObject& o) {
    return !o.isStaticOrKinematicObject() && o.hasContactResponse() &&
           o.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

bool IsSolidBox(const btCollisionObject& o) {
    return o.isStaticOrKinematicObject() && o.hasContactResponse() &&
           o.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

// Where a point ends that moved along with an object through the step: by the object's motion when a
// write moved it or carried it.
btVector3 MovedWith(const ProxyInfo& object, const btVector3& point) {
    if (!object.movedByWrite && !object.carried) return point;
    return quatRotate(ToBt(object.motionTurn), point) + ToBt(object.motionShift);
}

// Across the box's thinnest axis, a ball sinks at most kDeepest of its radius into the box from the side
// it began the step on, where its way reaches that depth over the face, and never passes the middle.
void Guard(btRigidBody& ball, const btCollisionObject& boxObject) {
    const ProxyInfo* boxInfo = InfoOf(boxObject);
    const ProxyInfo* ballInfo = InfoOf(ball);
    if (!boxInfo || !ballInfo) return;
    const btVector3 start = ToBt(ballInfo->stepStart);
    const btVector3 half = static_cast<const btBoxShape&>(*boxObject.getCollisionShape()).getHalfExtentsWithMargin();
    const btScalar radius = static_cast<const btSphereShape&>(*ball.getCollisionShape()).getRadius();
    int k = 0;
    for (int j = 1; j < 3; ++j)
        if (half[j] < half[k]) k = j;
    const btTransform& end = boxObject.getWorldTransform();
    const btVector3& now = ball.getWorldTransform().getOrigin();
    btVector3 at = end.invXform(now);
    const btScalar floor = half[k] + radius * kDeepest;
    // Clear of the face, and too little motion across the box's frame to have come from the other side.
    const btScalar clear = btFabs(at[k]);
    const btScalar across = CarriedWith(*ballInfo, *boxInfo) ? ballInfo->stepTravel
                                                               : ballInfo->stepTravel + boxInfo->reach;
    if (clear >= floor && across < clear) return;
    const btVector3 carried = MovedWith(*boxInfo, start);
    const btVector3 from = end.invXform(carried);
    const btScalar side = from[k] >= 0 ? 1 : -1;
    const btScalar began = side * from[k], ended = side * at[k];
    if (ended >= floor) return;
    // Where the way is at depth d below the start side, or its start when it began deeper.
    auto wayAt = [&](btScalar d) { return began > d ? from + (at - from) * ((began - d) / (began - ended)) : from; };
    auto overFace = [&](const btVector3& p) {
        for (int j = 0; j < 3; ++j)
            if (j != k && btFabs(p[j]) > half[j]) return false;
        return true;
    };
    if (!overFace(wayAt(floor)) && !(ended < 0 && overFace(wayAt(0)))) return;

    at[k] = side * floor;
    btTransform placed = ball.getWorldTransform();
    placed.setOrigin(end * at);
    ball.setWorldTransform(placed);
    ball.setInterpolationWorldTransform(placed);
    // No longer sinking into the face.
    const btVector3 normal = end.getBasis().getColumn(k) * side;
    btVector3 boxVelocity(0, 0, 0);
    const btRigidBody* moving = btRigidBody::upcast(&boxObject);
    if (moving && !CarriedWith(*ballInfo, *boxInfo))
        boxVelocity = moving->getVelocityInLocalPoint(placed.getOrigin() - end.getOrigin());
    const btScalar sinking = (ball.getLinearVelocity() - boxVelocity).dot(normal);
    if (sinking < 0) ball.setLinearVelocity(ball.getLinearVelocity() - normal * sinking);
}

// Every box whose bounds meet the ball's way through the step.
struct BoxesOnTheWay : btBroadphaseAabbCallback {
    btRigidBody* ball = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (IsSolidBox(*object)) Guard(*ball, *object);
        return true;
    }
};

}  // namespace

void KeepSpheresOutOfBoxes(const ReachDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                           const std::vector<btRigidBody*>& bodies) {
    // How far each ball travelled on its own, apart from what carried it.
    for (size_t i = 0; i < bodies.size(); ++i) {
        ProxyInfo* info = InfoOf(*bodies[i]);
        if (!info || !IsBall(*bodies[i])) continue;
        const btVector3 start = ToBt(info->stepStart);
        info->stepTravel = (bodies[i]->getWorldTransform().getOrigin() - MovedWith(*info, start)).length();
    }
    // The boxes a ball met in the broadphase: its bounds covered its way unless the solver threw it
    // elsewhere, which the second pass looks after.
    const auto& met = dispatcher.BallsAndBoxes();
    for (int i = 0; i < met.size(); ++i) Guard(*btRigidBody::upcast(met[i].ball), *met[i].box);
    for (size_t i = 0; i < bodies.size(); ++i) {
        btRigidBody& rb = *bodies[i];
        const ProxyInfo* info = InfoOf(rb);
        if (!info || !rb.isActive() || !IsBall(rb)) continue;
        // Its way lies within its bounds, which met every box on it, while it ended inside them. A carried
        // body's bounds are those of its own motion, before it moved along.
        const btBroadphaseProxy* proxy = rb.getBroadphaseHandle();
        const btVector3 start = ToBt(info->stepStart);
        const btVector3& end = rb.getWorldTransform().getOrigin();
        const btVector3 own = end - (MovedWith(*info, start) - start);
        if (!proxy || (proxy->m_aabbMin.x() <= own.x() && proxy->m_aabbMin.y() <= own.y() &&
                       proxy->m_aabbMin.z() <= own.z() && own.x() <= proxy->m_aabbMax.x() &&
                       own.y() <= proxy->m_aabbMax.y() && own.z() <= proxy->m_aabbMax.z()))
            continue;
        const btScalar radius = static_cast<const btSphereShape&>(*rb.getCollisionShape()).getRadius();
        const btVector3 reach(radius, radius, radius);
        btVector3 low = end - reach;
        btVector3 high = end + reach;
        low.setMin(start - reach);
        high.setMax(start + reach);
        BoxesOnTheWay boxes;
        boxes.ball = &rb;
        broadphase.aabbTest(low, high, boxes);
    }
}

}  // namespace engine
