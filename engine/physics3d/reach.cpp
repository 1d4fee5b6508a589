/*
 * Stretches Bullet's contact search so that fast motion between a dynamic body and a solid static
 * or kinematic shape is met within the step. SweepReach and BodyReach give upper bounds for how
 * far a shape or a body travels. ReachDispatcher turns those bounds, read from each object's
 * ProxyInfo, into wider contact distances on the pair's manifolds, and lists the sphere and box
 * pairs it meets. ReadyFarPoints then sorts the distant points this lets in, before the solver
 * reads them. BeginStep has to come before the pairs are processed, because the closing distances
 * depend on the step length it stores.
 */
#include "engine/physics3d/reach.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/proxy_info.h"

namespace engine {
namespace {

using bullet::ToBt;

// The user pointer must hold a ProxyInfo or null, as the cast checks nothing; callers test for
// null.
const ProxyInfo* InfoOf(const btCollisionObject& object) {
    return static_cast<const ProxyInfo*>(object.getUserPointer());
}

// Only a dynamic body against a solid shape: bodies meeting each other are left to Bullet.
bool Reaches(const btCollisionObject& a, const btCollisionObject& b) {
    // Objects without contact response, such as triggers, drop out here, and the inequality
    // demands exactly one dynamic side, which later code relies on to tell body from shape.
    return a.hasContactResponse() && b.hasContactResponse() &&
           a.isStaticOrKinematicObject() != b.isStaticOrKinematicObject();
}

// Unit direction from a box toward a point: off its nearest feature, or across its thinnest axis from
// inside.
btVector3 AwayFromBox(const btCollisionObject& box, const btVector3& point) {
    // The cast holds only for box shapes, so the caller checks the type first.
    const btVector3 half = static_cast<const btBoxShape&>(*box.getCollisionShape()).getHalfExtentsWithMargin();
    const btTransform& pose = box.getWorldTransform();
    const btVector3 local = pose.invXform(point);
    btVector3 off;
    // Per axis this is what sticks out of the box, so it is zero for a point inside, which then
    // needs a direction of its own. With half extents (2, 0.1, 2) and a local point (1, 0.05, 0),
    // the thin y axis wins and the result is +y, the side the point is on.
    for (int i = 0; i < 3; ++i) off[i] = local[i] - std::clamp(local[i], -half[i], half[i]);
    if (off.length2() < SIMD_EPSILON) {
        int k = 0;
        for (int j = 1; j < 3; ++j)
            if (half[j] < half[k]) k = j;
        off.setZero();
        off[k] = local[k] >= 0 ? 1 : -1;
    }
    return pose.getBasis() * off.normalized();
}

// How far the two close in on each other during the step at most.
btScalar Closing(const btCollisionObject& shape, const ProxyInfo& shapeInfo, const btCollisionObject& body,
                 const ProxyInfo& bodyInfo, btScalar step) {
    // Without a box there is no cheap facing direction, so both reaches count in full, whichever
    // way they point.
    if (shape.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return shapeInfo.reach + bodyInfo.reach;
    const btVector3 toward = AwayFromBox(shape, body.getWorldTransform().getOrigin());
    btScalar closing = 0;
    // A body carried by the same motion keeps its place relative to the shape, so that motion
    // closes nothing.
    if (shapeInfo.reach > 0 && !CarriedWith(bodyInfo, shapeInfo)) {
        const btQuaternion turn = ToBt(shapeInfo.motionTurn);
        const btVector3 origin = shape.getWorldTransform().getOrigin();
        // The motion turns about the world origin, so motionShift alone is not the shape's
        // movement; this is how far its own origin goes.
        const btVector3 shift = quatRotate(turn, origin) + ToBt(shapeInfo.motionShift) - origin;
        const btScalar angle = turn.getAngleShortestPath();
        closing += btMax(btScalar(0), shift.dot(toward));
        // Turning about the facing direction brings no surface nearer, hence the cross product: a
        // plate spinning about its own normal adds nothing, one tilting about an edge direction
        // adds angle times radius.
        if (angle > 0) closing += angle * toward.cross(turn.getAxis()).length() * shapeInfo.motionDisc;
    }
    if (bodyInfo.reach > 0) {
        const btRigidBody& rb = *btRigidBody::upcast(&body);
        const btVector3 velocity = rb.getLinearVelocity() + rb.getGravity() * step;
        // Moving away counts as zero rather than negative, so it never cancels the approach of the
        // other side.
        closing += btMax(btScalar(0), -velocity.dot(toward)) * step;
        if (body.getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE)
            closing += rb.getAngularVelocity().length() * step * bodyInfo.motionDisc;
    }
    return closing;
}

// Adds the forces gathered for this step, which the body's stored velocity does not contain yet.
// Anything that is not a rigid body counts as still.
btVector3 VelocityAt(const btCollisionObject& object, const btVector3& point, btScalar step) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    if (!body) return btVector3(0, 0, 0);
    btVector3 linear = body->getLinearVelocity() + body->getTotalForce() * (body->getInvMass() * step);
    return linear + body->getAngularVelocity().cross(point - body->getCenterOfMassPosition());
}

}  // namespace

// The clamp keeps rounding from pushing acos out of its domain, and the absolute value picks the
// shorter way round. A quarter turn with a disc of 2 adds about 1.57 * 2 = 3.14 to the straight
// distance.
float SweepReach(const ProxyInfo& shape, const glm::vec3& from, const glm::vec3& to, const glm::quat& turn) {
    const float angle = 2 * std::acos(std::min(1.0f, std::fabs(turn.w)));
    return glm::length(to - from) + angle * shape.motionDisc;
}

// Returns 0 for slow or sleeping bodies, which leaves them to ordinary contacts. With an inner
// radius of 0.5 the limit is 0.25: at a step of 0.02, a speed of 10 travels 0.2 and gives 0, while
// 15 gives 0.3.
float BodyReach(const btRigidBody& body, const ProxyInfo& info, float step) {
    if (info.innerRadius <= 0 || !body.isActive()) return 0;
    float reach = (body.getLinearVelocity() + body.getGravity() * step).length() * step;
    // A sphere's surface stays where it is as it spins.
    if (body.getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE)
        reach += body.getAngularVelocity().length() * step * info.motionDisc;
    return reach > kFastFraction * info.innerRadius ? reach : 0;
}

ReachDispatcher::ReachDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    setNearCallback(&ReachDispatcher::Near);
}

void ReachDispatcher::BeginStep(btScalar step) {
    step_ = step;
    ballsAndBoxes_.resize(0);
}

void ReachDispatcher::Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto& self = static_cast<ReachDispatcher&>(dispatcher);
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool reaches = Reaches(*a, *b);
    // Distances have to be set before the default callback, which finds and refreshes points by
    // them. A pair without an algorithm has no manifolds yet; those get theirs in getNewManifold.
    if (reaches && pair.m_algorithm && self.Moving(*a, *b)) {
        self.manifolds_.resize(0);
        pair.m_algorithm->getAllContactManifolds(self.manifolds_);
        for (int i = 0; i < self.manifolds_.size(); ++i) self.Reach(*self.manifolds_[i]);
    }
    defaultNearCallback(pair, dispatcher, info);
    if (!reaches) return;
    // After the swap a is the dynamic object, so entries hold the ball first and the box second.
    if (a->isStaticOrKinematicObject()) std::swap(a, b);
    if (a->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
        b->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
        self.ballsAndBoxes_.push_back({a, b});
}

// The previous step's reach counts too, so a manifold widened then is visited once more and set
// back to its normal distance.
bool ReachDispatcher::Moving(const btCollisionObject& a, const btCollisionObject& b) const {
    const ProxyInfo* ia = InfoOf(a);
    const ProxyInfo* ib = InfoOf(b);
    return ia && ib && (ia->reach > 0 || ib->reach > 0 || ia->reachBefore > 0 || ib->reachBefore > 0);
}

void ReachDispatcher::Reach(btPersistentManifold& manifold) const {
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    const ProxyInfo* ia = InfoOf(a);
    const ProxyInfo* ib = InfoOf(b);
    if (!ia || !ib) return;
    if (ia->reach <= 0 && ib->reach <= 0 && ia->reachBefore <= 0 && ib->reachBefore <= 0) return;
    const btScalar near = btMin(ia->contactDistance, ib->contactDistance);
    const bool shapeIsA = a.isStaticOrKinematicObject();
    const btScalar closing = shapeIsA ? Closing(a, *ia, b, *ib, step_) : Closing(b, *ib, a, *ia, step_);
    // Less than that, and ordinary contacts and the depth check after the step hold the body.
    const btScalar body = (shapeIsA ? ib : ia)->innerRadius;
    // With a near distance of 0.02 and an inner radius of 0.5, closing by 0.4 gives 0.42, while
    // closing by 0.2 stays at 0.02.
    manifold.setContactBreakingThreshold(closing > kFastFraction * body ? near + closing : near);
}

btPersistentManifold* ReachDispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
    // Manifolds created during the default callback missed the pass in Near, so a pair's first
    // step is widened here.
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    if (Reaches(*a, *b)) Reach(*manifold);
    return manifold;
}

// Each point beyond the normal contact distance has one of three fates. Take a gap of 0.3 and a
// step of 0.02: a wall coming at 20 covers 0.4 by itself, so the point counts as touching and the
// body is pushed now; a ball flying at 20 into a still wall keeps its point and gap; at 10 it
// covers only 0.2 and the point is dropped.
void ReadyFarPoints(btPersistentManifold& manifold, const btContactSolverInfo& info) {
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    if (!Reaches(a, b)) return;
    const ProxyInfo* ia = InfoOf(a);
    const ProxyInfo* ib = InfoOf(b);
    if (!ia || !ib || (ia->reach <= 0 && ib->reach <= 0)) return;
    const btScalar near = btMin(ia->contactDistance, ib->contactDistance);
    const btScalar step = info.m_timeStep;
    const bool shapeIsA = a.isStaticOrKinematicObject();
    // Removing a point moves the last one into its place: walk from the end.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
        btManifoldPoint& p = manifold.getContactPoint(i);
        if (p.getDistance() <= near) continue;
        // Bullet's normal points from b toward a; the closing speeds are along it.
        const btVector3 va = VelocityAt(a, p.getPositionWorldOnA(), step);
        const btVector3 vb = VelocityAt(b, p.getPositionWorldOnB(), step);
        const btScalar shapeCloses = shapeIsA ? -va.dot(p.m_normalWorldOnB) : vb.dot(p.m_normalWorldOnB);
        const btScalar pairCloses = (vb - va).dot(p.m_normalWorldOnB);
        if (shapeCloses * step > p.getDistance())
            p.m_distance1 = 0;
        else if (pairCloses * step <= p.getDistance())
            manifold.removeContactPoint(i);  // out of reach; should the solver throw the body there, the
                                             // depth check after the step stops it
    }
}

}  // namespace engine
