#pragma once
// The 3D world on Bullet, driven by the frame loop. Each fixed step it moves bodies and colliders whose
// transforms changed, steps, writes dynamic poses back, then raises contact and trigger callbacks.
//
// Transform writes to static and kinematic colliders (and kinematic bodies) are told apart like this:
//  - motion: a pose change over one step; the collider pushes dynamic bodies with the velocity of that
//    change, so a tilting shape carries a rolling ball instead of passing through it;
//  - jump: the collider has just entered the world (activation, creation), Physics::MarkTeleported or
//    Body::SetPosition/SetRotation asked for it, or the change exceeds Physics::JumpDistance or
//    Physics::JumpAngle in one step (a re-placed shape, a reused pooled object); a jump pushes nothing.
// A dynamic body whose transform moved this step by the same rigid motion as a moving collider is
// carried by the same moving ancestor (balls under a turning maze): it is teleported with it, keeps its
// velocity and gets no extra push from that collider. Bodies outside that ancestor are pushed.
//
// A pair's contacts are followed only while a component on either collider's object or body's object
// has hooks of that kind (collision or trigger), and they go only to such components: a listener added
// while its collider already touches another hears an enter first.
//
// Structural changes (enable, disable, create, destroy, trigger flag, kinematic flag) made inside a
// callback are queued until the step's callbacks end. A collider that leaves the world ends each of its
// contacts with one exit marked as removed. It is never raised from inside the call that removed it
// (SetActive, SetEnabled, Destroy): it is delivered after the next step's own callbacks, or at the end
// of the frame when no step comes first, to the receivers that still exist then.
//
// Entering the world (activation, enable, creation) pushes nothing: the first sync after it is a jump,
// whatever was written to the transform in between. Forces given to a body out of the world are kept
// for when it enters. Queries see the transforms written since the last step, without that counting as
// the step's motion.
//
// Shapes that should push what they carry (tilting plates, turning mazes) are moved in per-step hooks:
// a move made once per frame pushes with the whole pose change over the one step that follows it.
//
// A motion is spread over the step that follows the write: during the step the shape stands where it
// was, moving toward its new pose, and contacts reach as far as it travels; bodies carried with it move
// along after the step. A fast turning wall so stops a ball before it passes through it, and a body
// flying faster than half its size a step meets the walls on its way (see reach.h). However hard it is
// pressed, a dynamic sphere ends a step at most half its radius deep in a box, on the side it came from.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/contact_hooks.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/contact_tracker.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/proxy_info.h"
#include "engine/tree/frame_system.h"

class btBroadphaseInterface;
class btCollisionObject;
class btCollisionShape;
struct btBroadphaseProxy;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btManifoldPoint;
class btPersistentManifold;
class btRigidBody;
struct btCollisionObjectWrapper;

namespace engine {

class Body;
class CarriedSolver;
class ReachDispatcher;
class SweptWorld;
class Collider;
class Component;
class Joint;
class Object;

class Physics3DWorld : public FrameSystem {
public:
    Physics3DWorld();
    ~Physics3DWorld() override;

    // The running runtime's world, created on first use.
    static Physics3DWorld& Current();
    // Null when no runtime is live or nothing created the world yet.
    static Physics3DWorld* Find();

    void OnFixedStep(float step) override;
    void OnFrameEnd() override;

    // Membership, called by the components.
    void Attach(Body& body);
    void Detach(Body& body);
    void KinematicChanged(Body& body);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void TriggerChanged(Collider& collider);
    // Takes a collider out at once without callbacks (one destroyed without leaving the world first).
    void Forget(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Attach(Joint& joint);
    void Detach(Joint& joint);
    void MarkTeleported(Object& root);
    // Bullet poses were set between steps; queries refresh bounds before they run.
    void PosesChanged() { aabbsFresh_ = false; }

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit, float maxDistance,
                 unsigned layerMask, QueryTriggers triggers);
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit* hit,
                    float maxDistance, unsigned layerMask, QueryTriggers triggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask,
                                         QueryTriggers triggers);

    // For joints.
    btRigidBody& RigidBodyOf(Body& body);
    const glm::vec3& ScaleOf(const Body& body) const;
    void SetBodiesIgnoreEachOther(Body& a, Body& b, bool ignore);
    btDiscreteDynamicsWorld& bullet();

private:
    struct Slot {
        Collider* collider = nullptr;
        std::uint32_t generation = 0;
    };

    template <class F>
    void RunOrQueue(F&& change) {
        if (dispatching_ > 0)
            queue_.emplace_back(std::forward<F>(change));
        else
            change();
    }

    void AttachNow(Body& body);
    void DetachNow(Body& body);
    void ApplyBodyType(Body& body);
    void AttachNow(Collider& collider);
    void DetachNow(Collider& collider);
    void Place(Collider& collider, Body* body);
    void Unplace(Collider& collider);
    void AddLone(Collider& collider);
    void RemoveLone(Collider& collider);
    void AddChild(Body& body, Collider& collider);
    void RemoveChild(Body& body, Collider& collider);
    void BuildShape(Collider& collider, const glm::vec3& scale, bool concaveAllowed);
    void Rebuild(Collider& collider);
    // Rebuilds for new scales, found by a sync pass: the pairs of everything reshaped are cleaned in
    // one sweep over the pair cache, and lone colliders keep their place in the broadphase.
    void RebuildAll(const std::vector<Collider*>& colliders);
    void ReshapeLone(Collider& collider, std::vector<std::unique_ptr<btCollisionShape>>& retired);
    // A body with one collider at its origin collides with that shape itself, which Bullet handles far
    // faster than a compound of one.
    void UseBestShape(Body& body);
    // Drops the object's contact algorithms (its shape changed); during a batch, at its end.
    void CleanPairs(btRigidBody& object);
    void IgnoreEachOther(btCollisionObject& a, btCollisionObject& b);
    void ClearIgnores(btCollisionObject& object);
    Body* NearestBody(const Collider& collider) const;
    // The body the collider belongs to once every enabled body enters: the nearest one enabled.
    static Body* OwnerBody(const Collider& collider);
    void DisarmJointsOf(Body& body);

    std::uint32_t NewId(Collider& collider);
    void MarkRemoved(Collider& collider, Body* formerBody);

    void ApplyGravity();
    void SyncBodies(float step);
    void SyncLoneColliders();
    // Whether a moved shape's bounds must cover its way: some body near it might not move along with it.
    bool Widens(const ProxyInfo& mover) const;
    // After the step: the bodies carried by a moved ancestor follow it.
    void MoveCarried();
    // False when the collider's scale changed and its shape needs a rebuild.
    bool SyncChild(Body& body, Collider& collider, const glm::vec3& bodyPosition,
                   const glm::quat& bodyRotation);
    void ActJoints(float step);
    void WriteBack();
    void CollectContacts();
    void SweepTriggers();
    void Dispatch(std::vector<ContactEvent>& events);
    void Deliver(const ContactEvent& e, bool toA);
    void RunQueue();
    // Ends the pairs of colliders removed since the last call and frees their ids; exits are appended.
    void EndRemovedPairs(std::vector<ContactEvent>& exits);
    // Applies queued changes and delivers removal exits until nothing more changes.
    void Settle();
    // Brings Bullet to the transforms written since the last step, as queries need, without pushing:
    // the step still takes the change from the pose before the query.
    void SyncForQuery();
    void PrepareQuery();
    // The nearest collider a ray (radius 0) or a sphere meets on its way; colliders that already
    // hold the start are passed over.
    bool CastNearest(const glm::vec3& origin, const glm::vec3& unit, float length, float radius,
                     unsigned layerMask, QueryTriggers triggers, RaycastHit* hit);
    Collider* ColliderById(int id) const;
    // The contact hooks of the components on the collider's object and its body's object: pairs that
    // nobody hears are neither tracked nor handed out.
    static ContactHookSet HooksOn(const Collider& collider);
    static bool Heard(const Collider& a, const Collider& b, bool trigger);
    glm::vec3 VelocityOf(const Collider& collider) const;

    // Tags every new contact point with the ids of its two colliders and their combined material.
    static bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                               const btCollisionObjectWrapper* b, int, int);
    static Collider* LeafCollider(const btCollisionObjectWrapper* wrapper);
    // Keep the list of this world's manifolds that hold points, so a step reads only those.
    static void OnContactStarted(btPersistentManifold* const& manifold);
    static void OnContactEnded(btPersistentManifold* const& manifold);
    // Calls visit(collider, shape's world transform) for each collider a collision object stands for.
    template <class Visit>
    static void ForEachCollider(const btCollisionObject& object, Visit&& visit);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<ReachDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<CarriedSolver> solver_;
    std::unique_ptr<SweptWorld> world_;

    std::vector<Body*> bodies_;
    bool batchCleaning_ = false;
    std::vector<btBroadphaseProxy*> toClean_;
    std::vector<Body*> carried_;  // this step's, moved along after it
    // Of this step's dynamic bodies: one that none carries, carried ones with different motions, and
    // the motion the carried ones share.
    bool looseBodies_ = false;
    bool carriesDiffer_ = false;
    const ProxyInfo* sharedCarry_ = nullptr;
    std::vector<btRigidBody*> dynamic_;  // for the depth check after the step
    std::vector<Collider*> lone_;
    std::vector<Joint*> joints_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<RemovedCollider> removed_;

    std::vector<btPersistentManifold*> touching_;  // each one's m_companionIdA is its index + 1
    ContactTracker tracker_;
    std::vector<ContactEvent> events_;
    std::vector<Component*> receivers_;
    Collision collision_;

    int dispatching_ = 0;
    std::vector<std::function<void()>> queue_;
    glm::vec3 gravity_{0};
    bool aabbsFresh_ = true;
};

}  // namespace engine
