#pragma once
// The live Box2D world of one runtime, driven by the frame loop. Each fixed step: transforms
// written since the last step move bodies and colliders (a dynamic body is teleported and keeps its
// velocity), the world steps, moving bodies write their poses back, then the contact and trigger
// callbacks of that step are raised. Enabling, disabling, creating and retyping bodies, colliders
// and joints from inside a callback is queued until the callbacks being raised are done.
//
// A collider that leaves the world (disabled, deactivated, destroyed, its body no longer simulated) ends
// each of its pairs with one exit marked as removed. These are never raised from inside the call that
// removed it: they are queued and delivered after the next step's own callbacks, or at the end of the
// frame when no step comes first, to the receivers that still exist then.
//
// Shapes that should push what they carry are moved in per-step hooks (kinematic bodies through
// MovePosition/MoveRotation): a move made once per frame pushes over the one step that follows it.
//
// A transform write is always a teleport: it gives nothing a push, however far it moves a static,
// kinematic or dynamic shape (a re-placed shape, a pooled block reused, a tween step alike). Only a
// kinematic body moved by MovePosition/MoveRotation or by its velocity pushes what it meets.

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include "engine/core/contact_hooks.h"
#include "engine/core/ref.h"
#include "engine/physics2d/contact_tracker2d.h"
#include "engine/tree/frame_system.h"

namespace engine {

class Body2D;
class Collider2D;
class Component;
class HingeJoint2D;
class Scene;

class Physics2DWorld final : public FrameSystem {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    Physics2DWorld();
    ~Physics2DWorld() override;

    // The running runtime's world, created on first use.
    static Physics2DWorld& Get();
    // Null when no runtime is live or nothing created the world yet.
    static Physics2DWorld* Find();

    b2World& Box2D() { return world_; }

    void OnFixedStep(float fixedDeltaTime) override;
    void OnAfterUpdate(float deltaTime, float unscaledDeltaTime) override;
    // Objects of a scene being torn down get no callbacks; survivors still hear their exits.
    void OnSceneUnloading(Scene& scene) override { unloading_ = &scene; }
    void OnFrameEnd() override;

    // Applies transform writes made since the last step (queries call it first).
    void SyncTransforms();

    // Components bind to the world when first enabled and unbind when destroyed.
    void Bind(Body2D& body);
    void Unbind(Body2D& body);
    void Bind(Collider2D& collider);
    void Unbind(Collider2D& collider);
    void Bind(HingeJoint2D& joint);
    void Unbind(HingeJoint2D& joint);
    // Brings the component's world state in line with what it asks for: now, or after the callbacks.
    void Request(Body2D& body);
    void Request(Collider2D& collider);
    void Request(HingeJoint2D& joint);
    bool RaisingCallbacks() const { return dispatchDepth_ > 0; }

    // The nearest body in the world on the collider's object or an ancestor.
    Body2D* ResolveBody(const Collider2D& collider) const;
    // Colliders under a body that entered the world and should join it.
    void AdoptColliders(Body2D& body);
    void DisarmJointsOf(const Body2D& body);
    void BodyTeleported(const Body2D& body);
    // Queues the exits (marked removed) of every pair of a collider that left the world.
    void QueueRemovalExits(Collider2D& collider, Body2D* formerBody);

    // Layer used for filtering and queries: invalid layers count as 0.
    static int CheckedLayer(const Collider2D& collider);

private:
    class LayerFilter : public b2ContactFilter {
    public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };
    struct Pending {
        enum class Kind { Body, Collider, Joint } kind;
        void* target;
    };
    // A removal exit waiting for its delivery; the objects that hear it may go in the meantime.
    struct QueuedExit {
        ContactEvent2D event;
        Ref<Object> bodyObjectA;
        Ref<Object> bodyObjectB;
    };

    template <class T>
    static void AddTo(std::vector<T*>& list, T& item);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T& item);
    void ApplySettings();
    void SweepContinuousBodies();
    void GatherContacts();
    // The contact hooks of the components on the collider's object and its body's object, worked
    // out once a step: within a step no component can start hearing (one added meanwhile waits for
    // its first frame), and one that stopped is checked again when the contact is delivered.
    ContactHookSet HooksOn(Collider2D& collider);
    void FillEventDetails(std::vector<ContactEvent2D>& events, bool preStep);
    // Step events pass over pairs whose colliders' objects have no hook for them.
    void Dispatch(const std::vector<ContactEvent2D>& events, bool stepEvents);
    void DeliverRemovalExits();
    void Deliver(const ContactEvent2D& event, bool toA);
    void Queue(Pending::Kind kind, void* target, bool& pendingFlag);
    void DrainPending();
    void Forget(void* target);

    b2World world_;
    LayerFilter filter_;
    ContactTracker2D contacts_;
    std::vector<Body2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<HingeJoint2D*> joints_;
    std::vector<Pending> pending_;
    std::vector<ContactEvent2D> stepEvents_;
    std::vector<QueuedExit> removalExits_;
    std::vector<ContactPoint2D> pointScratch_;
    std::vector<Component*> receiverScratch_;
    Scene* unloading_ = nullptr;
    int dispatchDepth_ = 0;
    std::uint64_t step_ = 0;
    int drainDepth_ = 0;
    glm::vec2 appliedGravity_;
    unsigned appliedMatrixVersion_;
};

}  // namespace engine
