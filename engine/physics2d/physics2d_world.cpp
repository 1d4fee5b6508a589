/*
 * Runs the Box2D world and turns what it reports into component callbacks. A fixed step drains
 * leftover requests, applies settings and transform writes, steps Box2D, gathers touching pairs
 * into contacts_, adds triggers that fast bodies crossed, then dispatches the resulting events.
 * While dispatchDepth_ is above zero, Request queues component changes in pending_, and the
 * outermost Dispatch drains them after its events. Exits of colliders that left the world wait in
 * removalExits_ and are delivered separately. Components are held as plain pointers, so Unbind
 * clears them out of the lists and queues.
 */
#include "engine/physics2d/physics2d_world.h"

#include <box2d/b2_time_of_impact.h>

#include <algorithm>
#include <string>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box2d_glue.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/physics2d_settings.h"
#include "engine/time/time.h"
#include "engine/tree/world.h"

namespace engine {
namespace {

// Callbacks that keep changing the world are cut off after this many rounds; the rest waits.
constexpr int kMaxDrainRounds = 16;
// A drain nested this deep returns at once and leaves the queue to the drains outside it.
constexpr int kMaxDrainDepth = 8;

// Motion over one step, as b2TimeOfImpact wants it. With localCenter at zero, c0 and c are body
// origins rather than mass centres, so poses can be passed in directly.
b2Sweep SweepBetween(const glm::vec2& fromPosition, float fromAngle, const b2Transform& to) {
    b2Sweep sweep;
    sweep.localCenter.SetZero();
    sweep.c0 = ToB2(fromPosition);
    sweep.a0 = fromAngle;
    sweep.c = to.p;
    sweep.a = to.q.GetAngle();
    sweep.alpha0 = 0;
    return sweep;
}

// Collects the fixtures whose boxes overlap the queried area, except the body's own. Solid ones
// are kept too, because the sweeping body may itself carry the trigger; the caller sorts the pairs
// out. Returning true keeps the query going, while false would end it at the first fixture.
class SensorCandidates : public b2QueryCallback {
public:
    explicit SensorCandidates(const b2Body& self) : self_(self) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetBody() != &self_) found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;

private:
    const b2Body& self_;
};

}  // namespace

Physics2DWorld::Physics2DWorld()
    : world_(ToB2(Physics2DSettings::Get().gravity)),
      appliedGravity_(Physics2DSettings::Get().gravity),
      appliedMatrixVersion_(Physics2DSettings::Get().matrixVersion) {
    // Box2D keeps this pointer and asks LayerFilter instead of its default filter, so the
    // category, mask and group values of fixtures play no part.
    world_.SetContactFilter(&filter_);
}

// Runs before world_ is destroyed, since members go after the destructor body.
Physics2DWorld::~Physics2DWorld() {
    // The Box2D world frees everything it made; components only forget their pointers.
    for (HingeJoint2D* j : joints_) j->ForgetWorld();
    for (Collider2D* c : colliders_) c->ForgetWorld();
    for (Body2D* b : bodies_) b->ForgetWorld();
}

Physics2DWorld& Physics2DWorld::Get() {
    return World::Current().System<Physics2DWorld>();
}

Physics2DWorld* Physics2DWorld::Find() {
    World* rt = World::TryCurrent();
    return rt ? rt->FindSystem<Physics2DWorld>() : nullptr;
}

int Physics2DWorld::CheckedLayer(const Collider2D& collider) {
    int layer = collider.object().Layer();
    // Keeps the result usable both as an index into the 32 masks and as a shift of at most 31:
    // layers -1 and 40 both become 0.
    return layer >= 0 && layer < Physics2DSettings::kLayerCount ? layer : 0;
}

// Reads the layer_ stored on the colliders, not the objects' current layers. For layers 3 and 5 it
// tests bit 5 of masks[3]; looking at one side is enough because the matrix is symmetric.
bool Physics2DWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const auto& masks = Physics2DSettings::Get().collisionMasks;
    return (masks[ColliderOf(a)->layer_] >> ColliderOf(b)->layer_) & 1u;
}

// ---- membership ---------------------------------------------------------------

template <class T>
void Physics2DWorld::AddTo(std::vector<T*>& list, T& item) {
    item.registryIndex_ = list.size();
    list.push_back(&item);
}

// Removes in constant time by moving the last item into the gap, so list order is not kept. Taking
// A out of [A, B, C] leaves [C, B], with C's registryIndex_ now 0. An item that is not at its
// recorded index is left alone, which makes a repeated removal harmless to the list.
template <class T>
void Physics2DWorld::RemoveFrom(std::vector<T*>& list, T& item) {
    size_t i = item.registryIndex_;
    if (i >= list.size() || list[i] != &item) return;
    list[i] = list.back();
    list[i]->registryIndex_ = i;
    list.pop_back();
}

void Physics2DWorld::Bind(Body2D& body) {
    body.world_ = this;
    AddTo(bodies_, body);
}
void Physics2DWorld::Unbind(Body2D& body) {
    RemoveFrom(bodies_, body);
    // A queued request holds a plain pointer, which a later drain would follow after the body is
    // gone.
    Forget(&body);
    body.world_ = nullptr;
}
void Physics2DWorld::Bind(Collider2D& collider) {
    collider.world_ = this;
    AddTo(colliders_, collider);
}
void Physics2DWorld::Unbind(Collider2D& collider) {
    RemoveFrom(colliders_, collider);
    Forget(&collider);
    contacts_.Forget(collider);
    // Queued exits point at both colliders, so those naming this one on either side have to go
    // with it.
    std::erase_if(removalExits_,
                  [&](const QueuedExit& q) { return q.event.a == &collider || q.event.b == &collider; });
    collider.world_ = nullptr;
}
void Physics2DWorld::Bind(HingeJoint2D& joint) {
    joint.world_ = this;
    AddTo(joints_, joint);
}
void Physics2DWorld::Unbind(HingeJoint2D& joint) {
    RemoveFrom(joints_, joint);
    Forget(&joint);
    joint.world_ = nullptr;
}

// Outside callbacks the change happens before this returns; inside them it waits, so the pairs
// being reported are not altered halfway. DrainPending runs after the outermost dispatch has
// ended, so requests made by a Reconcile there normally take effect at once.
void Physics2DWorld::Request(Body2D& body) {
    if (RaisingCallbacks())
        Queue(Pending::Kind::Body, &body, body.pendingReconcile_);
    else
        body.Reconcile();
}
void Physics2DWorld::Request(Collider2D& collider) {
    if (RaisingCallbacks())
        Queue(Pending::Kind::Collider, &collider, collider.pendingReconcile_);
    else
        collider.Reconcile();
}
void Physics2DWorld::Request(HingeJoint2D& joint) {
    if (RaisingCallbacks())
        Queue(Pending::Kind::Joint, &joint, joint.pendingReconcile_);
    else
        joint.Reconcile();
}

// The flag lives on the component and folds repeated requests into one entry. A collider switched
// off and on again within one callback is reconciled once.
void Physics2DWorld::Queue(Pending::Kind kind, void* target, bool& pendingFlag) {
    if (pendingFlag) return;
    pendingFlag = true;
    pending_.push_back({kind, target});
}

void Physics2DWorld::Forget(void* target) {
    std::erase_if(pending_, [&](const Pending& p) { return p.target == target; });
}

// Works in rounds: the queue is swapped into a batch, so requests that arrive meanwhile go to
// pending_ for the next round instead of growing the vector being walked.
void Physics2DWorld::DrainPending() {
    if (drainDepth_ >= kMaxDrainDepth) return;
    ++drainDepth_;
    for (int round = 0; round < kMaxDrainRounds && !pending_.empty(); ++round) {
        std::vector<Pending> batch;
        batch.swap(pending_);
        for (const Pending& p : batch) {
            switch (p.kind) {
                case Pending::Kind::Body: {
                    auto* body = static_cast<Body2D*>(p.target);
                    // Cleared before Reconcile, so that a request made from within it can be
                    // queued again.
                    body->pendingReconcile_ = false;
                    body->Reconcile();
                    break;
                }
                case Pending::Kind::Collider: {
                    auto* collider = static_cast<Collider2D*>(p.target);
                    collider->pendingReconcile_ = false;
                    collider->Reconcile();
                    break;
                }
                case Pending::Kind::Joint: {
                    auto* joint = static_cast<HingeJoint2D*>(p.target);
                    joint->pendingReconcile_ = false;
                    joint->Reconcile();
                    break;
                }
            }
        }
    }
    --drainDepth_;
    // The depth is already lowered here, so just the outermost drain warns.
    if (!pending_.empty() && drainDepth_ == 0)
        Log::Warning(
            "Physics2D: contact callbacks keep changing the world; the rest waits for the next step");
}

// ---- hierarchy ------------------------------------------------------------------

Body2D* Physics2DWorld::ResolveBody(const Collider2D& collider) const {
    // Walks from the collider's own object towards the root and takes the first body that has a
    // live Box2D body. One without it is passed over, so a collider under a switched-off body
    // falls to the next body further up.
    for (const Object* o = &collider.object(); o; o = o->Parent())
        for (const auto& component : o->Components())
            if (auto* body = dynamic_cast<Body2D*>(component.get()))
                if (body->body_ && body->IsAlive()) return body;
    return nullptr;
}

// Asks ResolveBody again for each collider instead of assigning this body outright: a collider
// below a nested body stays with that nearer one. Reattach is kept for colliders whose answer
// changed.
void Physics2DWorld::AdoptColliders(Body2D& body) {
    for (Collider2D* c : body.object().GetComponentsInChildren<Collider2D>()) {
        if (!c->inWorld_ || c->world_ != this) continue;
        Body2D* nearest = ResolveBody(*c);
        if (nearest != c->body_) c->Reattach(nearest);
    }
}

// Box2D destroys the joints attached to a body along with it, so joints have to let go before the
// body does. OnFixedStep later tries to arm wanted joints that have no Box2D joint.
void Physics2DWorld::DisarmJointsOf(const Body2D& body) {
    for (HingeJoint2D* j : joints_)
        if (j->Uses(body)) j->Disarm();
}

void Physics2DWorld::BodyTeleported(const Body2D& body) {
    // Matches joints armed with this body as their own side; those that merely connect to it are
    // not told.
    for (HingeJoint2D* j : joints_)
        if (j->armedOwn_ == &body) j->FollowTeleport();
}

// ---- the step -------------------------------------------------------------------

void Physics2DWorld::ApplySettings() {
    const Physics2DSettings& settings = Physics2DSettings::Get();
    if (settings.gravity != appliedGravity_) {
        appliedGravity_ = settings.gravity;
        world_.SetGravity(ToB2(appliedGravity_));
        // Box2D does not apply gravity to sleeping bodies, so without waking them a resting body
        // would ignore the new value.
        for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    }
    if (settings.matrixVersion != appliedMatrixVersion_) {
        appliedMatrixVersion_ = settings.matrixVersion;
        // Box2D does not ask the filter again for existing contacts by itself. Refilter flags them
        // for a new check and touches the broad-phase proxies, so pairs refused earlier can form
        // too.
        for (Collider2D* c : colliders_)
            for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
}

// Colliders on their body's own object move with that body, so just the others need placing. The
// layer is refreshed for both sorts, since a layer can change without the transform moving.
void Physics2DWorld::SyncTransforms() {
    for (Body2D* b : bodies_)
        if (b->body_) b->SyncFromTransform();
    for (Collider2D* c : colliders_) {
        if (!c->inWorld_) continue;
        c->RefreshLayer();
        if (!c->onBodyObject_) c->SyncFromTransform();
    }
}

void Physics2DWorld::OnFixedStep(float dt) {
    // Raised first: HooksOn compares this number with the one on the collider, so the masks of the
    // previous step expire here.
    ++step_;
    DrainPending();  // anything a previous step had to leave over
    ApplySettings();
    SyncTransforms();
    for (HingeJoint2D* j : joints_)
        if (j->wanted_ && !j->joint_) j->TryArm();
    for (Body2D* b : bodies_)
        if (b->body_) b->PrepareStep(dt);

    world_.Step(dt, kVelocityIterations, kPositionIterations);

    for (Body2D* b : bodies_)
        if (b->body_) b->FinishStep();
    // The tracker needs this order: BeginStep, then the pairs from both GatherContacts and the
    // sweep, then FinishStep, which writes the events. A pair added after FinishStep would miss
    // this step's events.
    contacts_.BeginStep();
    GatherContacts();
    SweepContinuousBodies();
    stepEvents_.clear();
    contacts_.FinishStep(stepEvents_);
    // Velocities are recorded before the first callback runs, because callbacks may change them.
    FillEventDetails(stepEvents_, true);
    Dispatch(stepEvents_, true);
    DeliverRemovalExits();
}

void Physics2DWorld::OnFrameEnd() {
    // Comes before unloading_ is cleared, since Deliver uses it to pass over objects of the scene
    // being torn down.
    DeliverRemovalExits();
    unloading_ = nullptr;
}

void Physics2DWorld::OnAfterUpdate(float, float) {
    const TimeState& t = Time::State();
    // How far the frame lies past the last fixed step. With time 1.03, fixedTime 1.02 and a step
    // of 0.02 this gives 0.5, halfway between two poses; the clamp prevents overshooting either
    // one.
    float alpha = std::clamp(static_cast<float>((t.time - t.fixedTime) / Time::FixedDeltaTime()), 0.0f, 1.0f);
    for (Body2D* b : bodies_)
        if (b->body_ && b->interpolation_ == Interpolation2D::Interpolate) b->ShowInterpolated(alpha);
}

ContactHookSet Physics2DWorld::HooksOn(Collider2D& collider) {
    if (collider.hooksStep_ == step_) return collider.hooksHeard_;
    ContactHookSet heard = 0;
    auto add = [&heard](const Object& o) {
        for (const auto& c : o.Components())
            if (!c->Destroyed())
                for (ContactHook hook : {ContactHook::Collision2D, ContactHook::Trigger2D})
                    if (c->Hears(hook)) heard |= ContactHookBit(hook);
    };
    add(collider.object());
    // A collider on the body's own object would otherwise have its components asked twice.
    if (const Body2D* body = collider.body_; body && &body->object() != &collider.object())
        add(body->object());
    collider.hooksHeard_ = heard;
    collider.hooksStep_ = step_;
    return heard;
}

void Physics2DWorld::GatherContacts() {
    ContactPoint2D points[b2_maxManifoldPoints];
    for (b2Contact* k = world_.GetContactList(); k; k = k->GetNext()) {
        // Box2D's contact list also holds pairs whose boxes overlap while their shapes do not
        // touch.
        if (!k->IsTouching()) continue;
        const b2Fixture* fa = k->GetFixtureA();
        const b2Fixture* fb = k->GetFixtureB();
        bool trigger = fa->IsSensor() || fb->IsSensor();
        int count = 0;
        // Points only for a pair that somebody hears: working them out is most of this pass.
        constexpr ContactHookSet kCollision = ContactHookBit(ContactHook::Collision2D);
        // A pair nobody hears is still added below, with no points, so the tracker knows that it
        // touches.
        if (!trigger && ((HooksOn(*ColliderOf(fa)) | HooksOn(*ColliderOf(fb))) & kCollision)) {
            b2WorldManifold manifold;
            k->GetWorldManifold(&manifold);
            count = k->GetManifold()->pointCount;
            for (int i = 0; i < count; ++i)
                points[i] = {ToGlm(manifold.points[i]), ToGlm(manifold.normal), manifold.separations[i]};
        }
        // The points buffer is reused for the next contact, so this span holds good for the
        // duration of the call.
        contacts_.AddTouching(ColliderOf(fa), ColliderOf(fb), trigger, {points, static_cast<size_t>(count)});
    }
}

// Box2D sweeps continuous bodies against solid shapes only; a fast body could skip a thin trigger
// between two steps. Each continuous body is swept against the triggers it passed this step.
void Physics2DWorld::SweepContinuousBodies() {
    for (Body2D* body : bodies_) {
        b2Body* b = body->body_;
        if (!b || !body->continuous_ || b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
        const b2Transform& to = b->GetTransform();
        b2Transform from(ToB2(body->stepStartPosition_), b2Rot(body->stepStartAngle_));
        // A body that neither moved nor turned cannot have passed anything; GatherContacts has
        // covered what it touches.
        if (from.p == to.p && body->stepStartAngle_ == b->GetAngle()) continue;

        b2AABB area;
        bool any = false;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                b2AABB start, end;
                f->GetShape()->ComputeAABB(&start, from, child);
                f->GetShape()->ComputeAABB(&end, to, child);
                start.Combine(end);
                // A default b2AABB holds no set values, so the first box starts the area and later
                // ones widen it.
                if (any)
                    area.Combine(start);
                else
                    area = start;
                any = true;
            }
        if (!any) continue;
        SensorCandidates candidates(*b);
        world_.QueryAABB(&candidates, area);

        b2Sweep sweepSelf = SweepBetween(body->stepStartPosition_, body->stepStartAngle_, to);
        for (b2Fixture* other : candidates.found) {
            const b2Body* otherBody = other->GetBody();
            if (!otherBody->IsEnabled()) continue;
            const Body2D* otherOwner = BodyOf(otherBody);
            // A trigger on a moving body is swept over its own step as well, so the test sees
            // relative motion. Without a live Body2D the start and end poses are the same, which
            // makes it stand still.
            b2Sweep sweepOther =
                otherOwner && otherOwner->body_
                    ? SweepBetween(otherOwner->stepStartPosition_, otherOwner->stepStartAngle_,
                                   otherBody->GetTransform())
                    : SweepBetween(ToGlm(otherBody->GetTransform().p), otherBody->GetTransform().q.GetAngle(),
                                   otherBody->GetTransform());
            for (b2Fixture* own = b->GetFixtureList(); own; own = own->GetNext()) {
                if (!own->IsSensor() && !other->IsSensor()) continue;  // Box2D handles solid pairs
                // These pairs come from a plain box query, which does not consult the layer
                // matrix.
                if (!filter_.ShouldCollide(own, other)) continue;
                bool met = false;
                for (int32 i = 0; i < own->GetShape()->GetChildCount() && !met; ++i)
                    for (int32 j = 0; j < other->GetShape()->GetChildCount() && !met; ++j) {
                        b2TOIInput input;
                        input.proxyA.Set(own->GetShape(), i);
                        input.proxyB.Set(other->GetShape(), j);
                        input.sweepA = sweepSelf;
                        input.sweepB = sweepOther;
                        // Covers the whole step, from 0 at its start to 1 at its end.
                        input.tMax = 1;
                        b2TOIOutput output;
                        // Finds the first moment of contact. A circle of radius 0.25 going from x
                        // = 0 to 5 past a trigger whose near face is at 2.45 touches it at x =
                        // 2.2, a fraction of 0.44, though it may overlap at neither end.
                        b2TimeOfImpact(&output, &input);
                        met = output.state == b2TOIOutput::e_touching ||
                              output.state == b2TOIOutput::e_overlapped;
                    }
                if (met) contacts_.AddTouching(ColliderOf(own), ColliderOf(other), true, {});
            }
        }
    }
}

// ---- callbacks ------------------------------------------------------------------

void Physics2DWorld::FillEventDetails(std::vector<ContactEvent2D>& events, bool preStep) {
    auto velocity = [&](const Collider2D* c, ContactPhase2D phase) {
        const Body2D* body = c->body_;
        if (!body || !body->body_) return glm::vec2(0.0f);
        // By the end of the step the solver has already changed the approach speed. A ball that
        // hit the floor at (0, -5) may be at rest now, so an Enter reports the velocity from
        // before the step.
        if (preStep && phase == ContactPhase2D::Enter) return body->stepStartVelocity_;
        return ToGlm(body->body_->GetLinearVelocity());
    };
    auto bodyObject = [](const Collider2D* c) -> Object* {
        // Null when the collider sits on the body's own object, so that object is not called twice
        // for one event.
        return c->body_ && &c->body_->object() != &c->object() ? &c->body_->object() : nullptr;
    };
    for (ContactEvent2D& e : events) {
        e.bodyObjectA = bodyObject(e.a);
        e.bodyObjectB = bodyObject(e.b);
        // Stored as b relative to a; Deliver flips the sign for b's callbacks.
        e.relativeVelocity = velocity(e.b, e.phase) - velocity(e.a, e.phase);
    }
}

// Takes the collider's pairs out of the tracker and stores their exits for later. Body objects are
// held as Ref because they can be destroyed before DeliverRemovalExits runs.
void Physics2DWorld::QueueRemovalExits(Collider2D& collider, Body2D* formerBody) {
    std::vector<ContactEvent2D> events;
    contacts_.TakePairsOf(collider, events);
    if (events.empty()) return;
    FillEventDetails(events, false);
    // The collider has left its body already: its side still goes to that body's object.
    Object* formerObject = formerBody && formerBody->IsAlive() && &formerBody->object() != &collider.object()
                               ? &formerBody->object()
                               : nullptr;
    for (ContactEvent2D& e : events) {
        if (e.a == &collider) e.bodyObjectA = formerObject;
        if (e.b == &collider) e.bodyObjectB = formerObject;
        removalExits_.push_back({e, Ref<Object>(e.bodyObjectA), Ref<Object>(e.bodyObjectB)});
    }
}

void Physics2DWorld::DeliverRemovalExits() {
    std::vector<ContactEvent2D> events;
    // Exits may remove more colliders; their exits follow in the next round.
    for (int round = 0; round < kMaxDrainRounds && !removalExits_.empty(); ++round) {
        std::vector<QueuedExit> batch;
        batch.swap(removalExits_);
        events.clear();
        for (QueuedExit& q : batch) {
            // The event's own pointers may be stale by now, so they are replaced from the Refs;
            // Deliver passes over a null receiver.
            q.event.bodyObjectA = q.bodyObjectA.get();
            q.event.bodyObjectB = q.bodyObjectB.get();
            events.push_back(q.event);
        }
        Dispatch(events, false);
    }
    if (!removalExits_.empty())
        Log::Warning("Physics2D: exit callbacks keep removing colliders; the rest waits for the next step");
}

void Physics2DWorld::Dispatch(const std::vector<ContactEvent2D>& events, bool stepEvents) {
    ++dispatchDepth_;
    for (const ContactEvent2D& e : events) {
        const ContactHookSet kind =
            ContactHookBit(e.trigger ? ContactHook::Trigger2D : ContactHook::Collision2D);
        // Removal exits skip this test: HooksOn looks at the collider's present body, while the
        // exit is also owed to the object of the body it has left.
        if (stepEvents && !((HooksOn(*e.a) | HooksOn(*e.b)) & kind)) continue;
        Deliver(e, true);
        Deliver(e, false);
    }
    --dispatchDepth_;
    // A nested dispatch leaves the queue alone, as the outer one still has events to deliver.
    if (dispatchDepth_ == 0) DrainPending();
}

// Every component of the receiver's object and of its body's object whose type has a hook for the
// contact gets the callback, disabled ones too, so a callback can switch a component on.
void Physics2DWorld::Deliver(const ContactEvent2D& e, bool toA) {
    // Delivers one side of an event. The Collision2D is built when the first listener turns up and
    // shared by the rest; its contacts view tracker or scratch storage, so a callback that wants
    // to keep points must copy them.
    Collider2D* own = toA ? e.a : e.b;
    Collider2D* other = toA ? e.b : e.a;
    const ContactHook kind = e.trigger ? ContactHook::Trigger2D : ContactHook::Collision2D;
    Collision2D collision;
    bool collisionMade = false;
    auto makeCollision = [&] {
        if (collisionMade || e.trigger) return;
        collisionMade = true;
        collision.other = other;
        collision.own = own;
        collision.removed = e.removed;
        // Gives the other collider's velocity relative to the receiver's own, whichever side is
        // called.
        collision.relativeVelocity = toA ? e.relativeVelocity : -e.relativeVelocity;
        std::span<const ContactPoint2D> points(contacts_.Points().data() + e.pointBegin, e.pointCount);
        collision.contacts = points;
        if (toA) {  // stored normals point from a toward b; a's callback wants them toward a
            pointScratch_.assign(points.begin(), points.end());
            for (ContactPoint2D& p : pointScratch_) p.normal = -p.normal;
            collision.contacts = pointScratch_;
        }
    };
    Object* receivers[2] = {&own->object(), toA ? e.bodyObjectA : e.bodyObjectB};
    for (Object* o : receivers) {
        if (!o || !o->IsAlive() || !o->ActiveInHierarchy() || (unloading_ && o->scene() == unloading_))
            continue;
        if (e.removed && o->IsDestroyRequested()) continue;
        // The listeners are listed before any is called, because a callback may add or remove
        // components and upset a walk over Components().
        receiverScratch_.clear();
        for (const auto& c : o->Components())
            if (c->Hears(kind)) receiverScratch_.push_back(c.get());
        if (!receiverScratch_.empty()) makeCollision();
        for (Component* c : receiverScratch_) {
            // Checked right before the call, since an earlier callback in this loop may have
            // destroyed the component.
            if (!c->IsAlive() || c->AwaitsFirstFrame()) continue;
            switch (e.phase) {
                case ContactPhase2D::Enter:
                    if (e.trigger)
                        Guard(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(*other); });
                    else
                        Guard(c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(collision); });
                    break;
                case ContactPhase2D::Stay:
                    if (e.trigger)
                        Guard(c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(*other); });
                    else
                        Guard(c, "OnCollisionStay2D", [&] { c->OnCollisionStay2D(collision); });
                    break;
                case ContactPhase2D::Exit:
                    if (e.trigger)
                        Guard(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(*other); });
                    else
                        Guard(c, "OnCollisionExit2D", [&] { c->OnCollisionExit2D(collision); });
                    break;
            }
        }
    }
}

}  // namespace engine
