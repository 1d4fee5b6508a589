/*
 * Runs the 3D simulation and keeps it in step with the object tree. A fixed step applies queued
 * changes, reads transforms into rigid bodies, acts joints, simulates, writes poses back and then
 * delivers contact events. Contact points carry collider ids, which the slot table turns back into
 * colliders. Attaching and detaching go through RunOrQueue, and Settle drains what callbacks have
 * queued. A body's solid colliders become children of its compound, while triggers and colliders
 * without a body get a rigid body of their own.
 */
#include "engine/physics3d/physics3d_world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/carried_solver.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision_groups.h"
#include "engine/physics3d/depth_guard.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/reach.h"
#include "engine/physics3d/swept_world.h"
#include "engine/physics3d/world_pose.h"
#include "engine/tree/world.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// An id is an 11-bit generation above a 20-bit slot: generation 3 in slot 5 gives (3 << 20) | 5 =
// 3145733. Slot numbers must stay below 2^20 or they would run into the generation.
constexpr std::uint32_t kSlotBits = 20;
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr std::uint32_t kGenerationMask = (1u << 11) - 1;  // ids stay positive ints
// Solid pairs count as touching this close; trigger pairs only while they overlap.
constexpr float kContactOffset = 0.01f;
// Children whose pose in the body moved less than this keep their compound entry (float noise).
constexpr float kChildTolerance = 1e-5f;
// Rounds of exit callbacks that Settle allows before it applies the remaining changes without
// callbacks.
constexpr int kMaxSettleRounds = 16;

// Bullet's contact callbacks are process-wide; they serve the one live world.
Physics3DWorld* g_live = nullptr;

// The result is null for an object without a user pointer, so callers test it.
const ProxyInfo* InfoOf(const btCollisionObject* object) {
    return static_cast<const ProxyInfo*>(object->getUserPointer());
}

// A rigid motion about the world origin: a point p goes to turn * p + shift.
struct Motion {
    glm::quat turn;
    glm::vec3 shift;
};

// Example: an object that stays at (1, 0, 0) while turning 90 degrees about z has turn * from =
// (0, 1, 0), so its shift is (1, -1, 0).
Motion MotionBetween(const glm::vec3& fromPosition, const glm::quat& fromRotation,
                     const glm::vec3& toPosition, const glm::quat& toRotation) {
    glm::quat turn = glm::normalize(toRotation * glm::inverse(fromRotation));
    return {turn, toPosition - turn * fromPosition};
}

// A shape turned by its parent travels far at the rim: the move counts from the parent's origin too,
// carried by the same motion, whichever moved less.
bool IsJump(const glm::vec3& from, const glm::vec3& to, const Motion& motion, const Transform& moved,
            ParentFrameCache& parents) {
    // Either limit makes a jump. With the default 45 degrees, the closing test compares with cos
    // 22.5° ≈ 0.924: a 30 degree turn has |w| ≈ 0.966 and counts as a move, a 60 degree turn has
    // 0.866 and is a jump.
    float distance = Physics::JumpDistance();
    glm::vec3 d = to - from;
    if (glm::dot(d, d) > distance * distance) {
        const Transform* parent = moved.Parent();
        if (!parent) return true;
        glm::vec3 origin(parents.Of(*parent).matrix[3]);
        // Undoes the motion on the parent's present origin to learn where it was before. A shape
        // 10 away from a parent that spins by 20 degrees travels about 3.5, beyond the default
        // 2.5, but the parent's origin comes out unmoved, so this is no jump.
        glm::vec3 before = glm::inverse(motion.turn) * (origin - motion.shift);
        d = origin - before;
        if (glm::dot(d, d) > distance * distance) return true;
    }
    // A turn by angle a has |w| = cos(a / 2).
    return std::fabs(motion.turn.w) < std::cos(glm::radians(Physics::JumpAngle()) * 0.5f);
}

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return std::fabs(a.x - b.x) <= kChildTolerance && std::fabs(a.y - b.y) <= kChildTolerance &&
           std::fabs(a.z - b.z) <= kChildTolerance;
}
// q and -q are the same rotation, hence the absolute value. 1 - cos(a / 2) is about a² / 8, so the
// limit of 1e-6 lets through turns of roughly 0.16 degrees.
bool Near(const glm::quat& a, const glm::quat& b) {
    return 1.0f - std::fabs(glm::dot(a, b)) <= kChildTolerance * 0.1f;
}

// Finds the triggers a fast body's shape passes through during one step.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
    const Body* body = nullptr;
    std::vector<Collider*> hits;

    // Replaces Bullet's mask test: proxies outside the two trigger groups are refused, and so are
    // triggers of the swept body itself.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(proxy->m_collisionFilterGroup &
              (collision_groups::kTriggerOnBody | collision_groups::kTriggerStatic)))
            return false;
        const ProxyInfo* info = InfoOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return info && info->collider && info->body != body;
    }
    // One collider can be reported several times in a sweep, so it is listed once.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const ProxyInfo* info = InfoOf(result.m_hitCollisionObject);
        if (info && info->collider && std::find(hits.begin(), hits.end(), info->collider) == hits.end())
            hits.push_back(info->collider);
        return 1;  // never shortens the sweep, so every trigger on the way is found
    }
};

}  // namespace

// ---- setup ------------------------------------------------------------------

Physics3DWorld::Physics3DWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<ReachDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<CarriedSolver>()),
      world_(std::make_unique<SweptWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                          configuration_.get())) {
    // Only awake objects move, so only their bounds need refreshing each step.
    world_->setForceUpdateAllAabbs(false);
    // This copy is what ApplyGravity compares with to notice a change.
    gravity_ = Physics::Gravity();
    world_->setGravity(ToBt(gravity_));
    gContactAddedCallback = &Physics3DWorld::OnContactAdded;
    gContactStartedCallback = &Physics3DWorld::OnContactStarted;
    gContactEndedCallback = &Physics3DWorld::OnContactEnded;
    // The newest world takes over the callbacks; the destructor therefore clears just those
    // pointers that still lead to its own world or functions.
    g_live = this;
}

Physics3DWorld::~Physics3DWorld() {
    // Components leave before the systems go; anything left is only taken out of Bullet's lists.
    for (int i = world_->getNumConstraints() - 1; i >= 0; --i)
        world_->removeConstraint(world_->getConstraint(i));
    // Removal fills the gap with the last entry, so counting down still reaches every object.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
    if (g_live == this) g_live = nullptr;
    if (gContactAddedCallback == &Physics3DWorld::OnContactAdded) gContactAddedCallback = nullptr;
    if (gContactStartedCallback == &Physics3DWorld::OnContactStarted) gContactStartedCallback = nullptr;
    if (gContactEndedCallback == &Physics3DWorld::OnContactEnded) gContactEndedCallback = nullptr;
}

Physics3DWorld& Physics3DWorld::Current() {
    return World::Current().System<Physics3DWorld>();
}

Physics3DWorld* Physics3DWorld::Find() {
    World* rt = World::TryCurrent();
    return rt ? rt->FindSystem<Physics3DWorld>() : nullptr;
}

// Walks from the innermost shape outwards to the first one with an owner, which BuildShape sets. A
// triangle of a mesh has none, so the walk goes on to the mesh's shape; a compound child is found
// at once.
Collider* Physics3DWorld::LeafCollider(const btCollisionObjectWrapper* wrapper) {
    for (; wrapper; wrapper = wrapper->m_parent)
        if (void* owner = wrapper->getCollisionShape()->getUserPointer())
            return static_cast<Collider*>(owner);
    return nullptr;
}

// Stores ids in the point instead of pointers. A point can outlive its collider, and ColliderById
// then returns null for the old id where a pointer would dangle.
bool Physics3DWorld::OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                    const btCollisionObjectWrapper* b, int, int) {
    Collider* ca = LeafCollider(a);
    Collider* cb = LeafCollider(b);
    point.m_index0 = ca ? static_cast<int>(ca->id_) : -1;
    point.m_index1 = cb ? static_cast<int>(cb->id_) : -1;
    if (ca && cb) {
        // Friction and bounciness are averaged: 0.2 against 0.6 gives 0.4, where Bullet's default
        // product would give 0.12.
        point.m_combinedFriction = (ca->material_.friction + cb->material_.friction) * 0.5f;
        point.m_combinedRestitution = (ca->material_.bounciness + cb->material_.bounciness) * 0.5f;
    }
    return true;
}

void Physics3DWorld::OnContactStarted(btPersistentManifold* const& manifold) {
    // Objects of other Bullet worlds in the process (benchmarks) do not carry this world's flag.
    if (!g_live || manifold->m_companionIdA != 0 ||
        !(manifold->getBody0()->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK))
        return;
    g_live->touching_.push_back(manifold);
    // Stores the list position plus one, so 0 can mean "not listed". The manifold at index 4 holds
    // 5, which lets OnContactEnded find it without a search.
    manifold->m_companionIdA = static_cast<int>(g_live->touching_.size());
}

// Swap-removal: in a list of four, ending the manifold with id 2 moves the last one to index 1 and
// changes its id from 4 to 2.
void Physics3DWorld::OnContactEnded(btPersistentManifold* const& manifold) {
    int index = manifold->m_companionIdA - 1;
    if (!g_live || index < 0) return;
    auto& list = g_live->touching_;
    if (index < static_cast<int>(list.size()) && list[index] == manifold) {
        btPersistentManifold* last = list.back();
        list[index] = last;
        last->m_companionIdA = index + 1;
        list.pop_back();
    }
    // Must come after the swap: when the ended manifold is itself the last, the swap has just
    // written its old id again.
    manifold->m_companionIdA = 0;
}

// ---- the step -----------------------------------------------------------------

void Physics3DWorld::OnFixedStep(float step) {
    // Pairs of colliders removed since the last delivery end now, so the step neither sees nor reports
    // them again; their exits follow this step's own callbacks.
    RunQueue();
    std::vector<ContactEvent> removalExits;
    EndRemovedPairs(removalExits);
    ApplyGravity();
    // Bodies go before lone colliders because Widens, used for both, relies on what this pass
    // learns about the dynamic bodies. Joints follow, since anchors are computed from the synced
    // rigid body poses.
    SyncBodies(step);
    SyncLoneColliders();
    ActJoints(step);
    dispatcher_->BeginStep(step);
    // A substep limit of 0 makes Bullet advance by exactly `step` in one go, without saving up
    // time or interpolating.
    world_->stepSimulation(step, 0, step);
    world_->FinishSweeps();
    // Comes before the depth guard, which needs final positions, and before WriteBack, so that
    // transforms receive the pose after both.
    MoveCarried();
    dynamic_.clear();
    for (Body* body : bodies_)
        if (!body->kinematicApplied_) dynamic_.push_back(body->rigidBody_.get());
    KeepSpheresOutOfBoxes(*dispatcher_, *broadphase_, dynamic_);
    aabbsFresh_ = false;
    WriteBack();
    CollectContacts();
    Dispatch(events_);
    Dispatch(removalExits);
    // Applies what the callbacks above have queued, so the step does not end with changes pending.
    Settle();
}

void Physics3DWorld::OnFrameEnd() {
    Settle();
}

void Physics3DWorld::ApplyGravity() {
    glm::vec3 gravity = Physics::Gravity();
    if (gravity == gravity_) return;
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    for (Body* body : bodies_) {
        body->ApplyGravity(gravity);
        // A sleeping body is not integrated and would hang in place under the new gravity.
        if (!body->kinematicApplied_) body->rigidBody_->activate(true);
    }
}

// Reads each body's transform and decides how a change reaches Bullet. A jump is placed directly,
// a kinematic move is swept, and a dynamic body that was written is simulated from its old pose
// and moved along afterwards by MoveCarried. Poses equal to the synced one are left alone, apart
// from undoing a query's move. It also records the starting values that the sweeps, the depth
// guard and the callbacks read later in the step.
void Physics3DWorld::SyncBodies(float step) {
    std::vector<Collider*> rebuild;
    ParentFrameCache parents;  // nothing is written during the pass
    carried_.clear();
    sharedCarry_ = nullptr;
    carriesDiffer_ = looseBodies_ = false;
    std::vector<std::pair<Body*, btTransform>> moved;  // kinematic bodies, swept once the pass knows
    for (Body* body : bodies_) {
        ProxyInfo& info = body->info_;
        info.movedByWrite = info.carried = false;
        // Last step's reach is kept before the value restarts at 0; kinematic moves and dynamic
        // bodies fill it in again below.
        info.reachBefore = std::exchange(info.reach, 0.0f);
        btRigidBody& rb = *body->rigidBody_;
        WorldPose pose = PoseOf(body->transform(), parents);
        if (pose.scale != body->scale_) body->scale_ = pose.scale;
        for (Collider* c : body->children_) {
            // A collider on the body's own object cannot move relative to it, so a new scale is
            // the one thing to look for.
            if (&c->object() == &body->object()) {
                if (c->shapeScale_ != pose.scale) rebuild.push_back(c);
            } else if (!SyncChild(*body, *c, pose.position, pose.rotation)) {
                // Collected for later, because rebuilding here would reorder the children_ list
                // this loop is walking.
                rebuild.push_back(c);
            }
        }
        // A query since the last step may have moved it; the step's motion starts from before that.
        bool queried = std::exchange(body->queryMoved_, false);
        // Exact comparison works because WriteBack stores the pose the transform reads back, not
        // the one Bullet produced.
        bool written = pose.position != body->syncedPosition_ || pose.rotation != body->syncedRotation_;
        if (queried) {
            rb.setWorldTransform(ToBt(body->queryFromPosition_, body->queryFromRotation_));
            // A body nobody wrote may be asleep, and the step refreshes bounds of awake objects
            // alone; a written body is woken below.
            if (!written) world_->updateSingleAabb(&rb);
        }
        if (written) {
            const btTransform& now = rb.getWorldTransform();
            glm::vec3 fromPosition = ToGlm(now.getOrigin());
            Motion motion =
                MotionBetween(fromPosition, ToGlm(now.getRotation()), pose.position, pose.rotation);
            bool jump = std::exchange(body->jumpNext_, false) ||
                        IsJump(fromPosition, pose.position, motion, body->transform(), parents);
            btTransform to = ToBt(pose.position, pose.rotation);
            if (jump) {
                // Teleported; a dynamic body keeps its velocity.
                rb.setWorldTransform(to);
                // Bullet derives a kinematic body's velocity from the gap between its
                // interpolation pose and its world pose. Moving both closes that gap, so a jump
                // pushes nothing.
                rb.setInterpolationWorldTransform(to);
            } else if (body->kinematicApplied_) {
                info.reach = SweepReach(info, fromPosition, pose.position, motion.turn);
                // The sweep waits until the loop is over, because Widens needs to know about
                // bodies not yet visited.
                moved.emplace_back(body, to);
                info.movedByWrite = true;
            } else {
                // Moved along after the step, keeping its velocity.
                carried_.push_back(body);
                info.carried = true;
            }
            // The motion is also kept for jumps, but readers look at movedByWrite or carried
            // first.
            info.motionTurn = motion.turn;
            info.motionShift = motion.shift;
            rb.activate(true);
            // Taking over the pose now keeps the same write from being noticed again in the next
            // step.
            body->syncedPosition_ = pose.position;
            body->syncedRotation_ = pose.rotation;
        }
        body->jumpNext_ = false;
        // Held for the first step, when the colliders that entered with the body give it its inertia.
        body->ApplyHeldPushes();
        // Finds out whether the dynamic bodies share one motion. The first carried body becomes
        // the reference, one with another motion sets carriesDiffer_, and one that is not carried
        // sets looseBodies_.
        if (!body->kinematicApplied_) {
            if (!info.carried)
                looseBodies_ = true;
            else if (!sharedCarry_)
                sharedCarry_ = &info;
            else if (!SameMotion(*sharedCarry_, info))
                carriesDiffer_ = true;
            info.reach = BodyReach(rb, info, step);
            // Contact callbacks run after the solver has changed the velocity, so VelocityOf
            // reports this earlier value as the speed of impact.
            body->preStepVelocity_ = ToGlm(rb.getLinearVelocity());
            // For a carried body this is still the pose from before its ancestor moved it;
            // MoveCarried shifts it later.
            info.stepStart = ToGlm(rb.getWorldTransform().getOrigin());
            // Read only by the trigger sweep of continuous bodies.
            if (body->continuous_) body->preStepRotation_ = ToGlm(rb.getWorldTransform().getRotation());
            // Damping is applied again when the step length changes. AttachNow sets dampingStep_
            // to 0, which forces it on the first sync.
            if (body->dampingStep_ != step) body->ApplyDamping(step);
        }
    }
    for (auto& [body, to] : moved) world_->Sweep(*body->rigidBody_, to, Widens(body->info_));
    RebuildAll(rebuild);
}

// False when there are no dynamic bodies, or when they are all carried with the mover's own
// motion, as with balls parented to the plate that moves. One body that is loose or moves
// differently makes it true.
bool Physics3DWorld::Widens(const ProxyInfo& mover) const {
    return looseBodies_ || carriesDiffer_ || (sharedCarry_ && !SameMotion(*sharedCarry_, mover));
}

// Updates a child's pose inside the compound. False means its scale has changed, which needs a new
// shape; the pose is then left as it was.
bool Physics3DWorld::SyncChild(Body& body, Collider& c, const glm::vec3& bodyPosition,
                               const glm::quat& bodyRotation) {
    WorldPose pose = PoseOf(c.transform());
    if (pose.scale != c.shapeScale_) return false;
    glm::quat inverse = glm::inverse(bodyRotation);
    glm::vec3 shapePosition = pose.position + pose.rotation * (c.center_ * pose.scale);
    // The pose as seen from the body: with the body at (10, 0, 0) turned 90 degrees about z and
    // the child at (10, 2, 0), the offset (0, 2, 0) becomes (2, 0, 0).
    glm::vec3 position = inverse * (shapePosition - bodyPosition);
    glm::quat rotation = glm::normalize(inverse * pose.rotation);
    if (Near(position, c.syncedPosition_) && Near(rotation, c.syncedRotation_)) return true;
    body.compound_->updateChildTransform(c.listIndex_, ToBt(position, rotation), true);
    c.syncedPosition_ = position;
    c.syncedRotation_ = rotation;
    // A child that moves onto or off the body's origin changes whether its bare shape can stand in
    // for the compound.
    UseBestShape(body);
    body.rigidBody_->activate(true);
    return true;
}

// Same idea as SyncBodies for colliders with their own rigid body. They are not moved by the
// simulation, so the synced pose is also where the next motion starts.
void Physics3DWorld::SyncLoneColliders() {
    std::vector<Collider*> rebuild;
    ParentFrameCache parents;
    for (Collider* c : lone_) {
        ProxyInfo& info = c->aloneInfo_;
        info.movedByWrite = false;
        info.reachBefore = std::exchange(info.reach, 0.0f);
        WorldPose pose = PoseOf(c->transform(), parents);
        if (pose.scale != c->shapeScale_) {
            // The rest can be skipped because ReshapeLone places the collider at its current pose.
            rebuild.push_back(c);
            continue;
        }
        // The rigid body sits at the shape's centre, so the turned and scaled centre offset is
        // part of the position. Turning the object alone can therefore move it.
        glm::vec3 position = pose.position + pose.rotation * (c->center_ * pose.scale);
        bool jump = std::exchange(c->jumpNext_, false);
        bool written = position != c->syncedPosition_ || pose.rotation != c->syncedRotation_;
        // A query since the last step may have moved it; the step's motion starts from the synced pose.
        if (std::exchange(c->queryMoved_, false)) {
            c->alone_->setWorldTransform(ToBt(c->syncedPosition_, c->syncedRotation_));
            if (!written) world_->updateSingleAabb(c->alone_.get());
        }
        if (!written) continue;
        Motion motion = MotionBetween(c->syncedPosition_, c->syncedRotation_, position, pose.rotation);
        // Triggers have no contact response and push nothing, so they are placed directly without
        // a sweep.
        jump = jump || c->trigger_ || IsJump(c->syncedPosition_, position, motion, c->transform(), parents);
        btRigidBody& rb = *c->alone_;
        btTransform to = ToBt(position, pose.rotation);
        if (jump) {
            rb.setWorldTransform(to);
            rb.setInterpolationWorldTransform(to);
        } else {
            info.reach = SweepReach(info, c->syncedPosition_, position, motion.turn);
            world_->Sweep(rb, to, Widens(info));
        }
        // After a jump the flag stays false, so the depth guard does not take balls to have moved
        // along with the box.
        info.movedByWrite = !jump;
        info.motionTurn = motion.turn;
        info.motionShift = motion.shift;
        rb.activate(true);
        c->syncedPosition_ = position;
        c->syncedRotation_ = pose.rotation;
    }
    RebuildAll(rebuild);
}

void Physics3DWorld::MoveCarried() {
    // As if teleported with its ancestor before the step: the start moves along, what the step added to
    // it is kept as it was, in the world.
    for (Body* body : carried_) {
        btRigidBody& rb = *body->rigidBody_;
        btTransform& pose = rb.getWorldTransform();
        const ProxyInfo& info = body->info_;
        const btQuaternion turn = ToBt(info.motionTurn);
        const btVector3 start = ToBt(info.stepStart);
        // Example: start (2, 0, 0), simulated end (2, -0.1, 0), ancestor shifted by (5, 0, 0)
        // without turning: the result is (7, -0.1, 0). The step's own displacement is added
        // unturned.
        pose.setOrigin(quatRotate(turn, start) + ToBt(info.motionShift) + (pose.getOrigin() - start));
        // The turn multiplies from the left, which applies it about the world's axes on top of the
        // simulated rotation.
        pose.setBasis(btMatrix3x3(turn) * pose.getBasis());
        rb.setInterpolationWorldTransform(pose);
    }
    carried_.clear();
}

// Brings the Bullet poses up to date for a query between steps without using up the change. The
// synced poses of bodies and lone colliders stay untouched, so the next step still sees the write
// and pushes with its full motion.
void Physics3DWorld::SyncForQuery() {
    ParentFrameCache parents;
    for (Body* body : bodies_) {
        btRigidBody& rb = *body->rigidBody_;
        WorldPose pose = PoseOf(body->transform(), parents);
        // A new scale waits for the next step, which rebuilds the shape; until then a query meets
        // the old one.
        if (pose.scale == body->scale_)
            for (Collider* c : body->children_)
                if (&c->object() != &body->object()) SyncChild(*body, *c, pose.position, pose.rotation);
        bool written = pose.position != body->syncedPosition_ || pose.rotation != body->syncedRotation_;
        // A body that an earlier query moved goes on even when it is no longer written, because it
        // has to return to its starting pose.
        if (!written && !body->queryMoved_) continue;
        if (!body->queryMoved_) {
            // The first query after a step saves the starting pose. Later ones must not overwrite
            // it, or the step would lose part of the motion.
            body->queryMoved_ = true;
            body->queryFromPosition_ = ToGlm(rb.getWorldTransform().getOrigin());
            body->queryFromRotation_ = ToGlm(rb.getWorldTransform().getRotation());
        }
        rb.setWorldTransform(written ? ToBt(pose.position, pose.rotation)
                                     : ToBt(body->queryFromPosition_, body->queryFromRotation_));
        world_->updateSingleAabb(&rb);
    }
    for (Collider* c : lone_) {
        WorldPose pose = PoseOf(c->transform(), parents);
        glm::vec3 position = pose.position + pose.rotation * (c->center_ * pose.scale);
        bool written = position != c->syncedPosition_ || pose.rotation != c->syncedRotation_;
        if (!written && !c->queryMoved_) continue;
        // No pose needs saving here, since the synced pose of a lone collider is its starting
        // pose.
        c->queryMoved_ = true;
        c->alone_->setWorldTransform(written ? ToBt(position, pose.rotation)
                                             : ToBt(c->syncedPosition_, c->syncedRotation_));
        world_->updateSingleAabb(c->alone_.get());
    }
}

// Arms joints whose ends are ready, disarms those whose ends have left and lets the rest act. Runs
// after the syncs and before the simulation.
void Physics3DWorld::ActJoints(float step) {
    for (Joint* j : joints_) {
        Body* own = j->own_.get();
        if (!own) {
            // Looked up again in each step while missing, so a Body added after the joint is
            // picked up.
            own = j->object().GetComponent<Body>();
            j->own_ = own;
            if (!own) continue;
        }
        Body* other = j->connected_.get();
        // hasConnected_ tells "joined to the world" from "the joined body is gone": without it, a
        // joint whose body was destroyed would become fixed to the world.
        bool ready = own->inWorld_ && (!j->hasConnected_ || (other && other->inWorld_));
        if (!ready) {
            if (j->armed_) j->Disarm(*this);
            j->armed_ = false;
            continue;
        }
        if (!j->armed_ || j->needsConfigure_) {
            if (j->autoConfigure_) {
                glm::vec3 anchor = j->WorldAnchor(*own);
                if (other) {
                    btTransform inverse = other->rigidBody_->getWorldTransform().inverse();
                    // The anchor in the connected body's frame still includes that body's scale,
                    // which WorldConnectedAnchor multiplies in again. A local x of 3 with scale 2
                    // is therefore stored as 1.5; an axis with scale 0 is not divided.
                    glm::vec3 local = ToGlm(inverse * ToBt(anchor));
                    for (int i = 0; i < 3; ++i)
                        if (other->scale_[i] != 0) local[i] /= other->scale_[i];
                    j->connectedAnchor_ = local;
                } else {
                    j->connectedAnchor_ = anchor;
                }
            }
            j->needsConfigure_ = false;
        }
        // Repeated before each Act, so a change of enableCollision_ takes effect at the next step;
        // when nothing has changed the call returns early.
        if (other) SetBodiesIgnoreEachOther(*own, *other, !j->enableCollision_);
        j->armed_ = true;
        j->Act(*this, step, *own, other);
    }
}

void Physics3DWorld::WriteBack() {
    ParentFrameCache parents;
    for (Body* body : bodies_) {
        btRigidBody& rb = *body->rigidBody_;
        // Kinematic bodies follow their transform and not the reverse, and a sleeping body has no
        // new pose to write.
        if (body->kinematicApplied_ || !rb.isActive()) continue;
        const btTransform& t = rb.getWorldTransform();
        Transform& transform = body->transform();
        // What the transform reads back is the reference for noticing the next write.
        WorldPose pose = WritePose(transform, ToGlm(t.getOrigin()), ToGlm(t.getRotation()), parents);
        body->syncedPosition_ = pose.position;
        body->syncedRotation_ = pose.rotation;
        // Writing a body with children moves the frames of whatever lies below it.
        if (transform.ChildCount() > 0) parents.Clear();
    }
}

// ---- contacts -------------------------------------------------------------------

Collider* Physics3DWorld::ColliderById(int id) const {
    if (id < 0) return nullptr;
    auto u = static_cast<std::uint32_t>(id);
    // Id 3145733 splits into slot 5 and generation 3. Once that slot has been released its
    // generation is 4, so the old id yields null even if a new collider lives there.
    std::uint32_t slot = u & kSlotMask;
    if (slot >= slots_.size() || slots_[slot].generation != (u >> kSlotBits)) return nullptr;
    return slots_[slot].collider;
}

// A callback can sit on the collider's own object or on its body's object, so both sets of hooks
// count.
ContactHookSet Physics3DWorld::HooksOn(const Collider& c) {
    ContactHookSet heard = c.object().ContactHooks();
    if (const Body* body = c.body_) heard |= body->object().ContactHooks();
    return heard;
}

// Pairs without a listener on either side are left out of tracking, which saves collecting their
// contact points.
bool Physics3DWorld::Heard(const Collider& a, const Collider& b, bool trigger) {
    return (HooksOn(a) | HooksOn(b)) &
           ContactHookBit(trigger ? ContactHook::Trigger3D : ContactHook::Collision3D);
}

// Reads the manifolds Bullet reported as started and hands the close enough points to the tracker.
// Swept triggers are added before EndStep, so they count as touches of this same step.
void Physics3DWorld::CollectContacts() {
    tracker_.BeginStep();
    events_.clear();
    for (btPersistentManifold* manifold : touching_) {
        int count = manifold->getNumContacts();
        // A manifold's points nearly always share one collider pair; it is looked up once per run.
        int idA = -1, idB = -1;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        ContactTracker::Pair* pair = nullptr;
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            // Ids start at -1, so a first point without colliders skips the lookup and is dropped
            // by the null test below.
            if (point.m_index0 != idA || point.m_index1 != idB) {
                idA = point.m_index0;
                idB = point.m_index1;
                a = ColliderById(idA);
                b = ColliderById(idB);
                pair = nullptr;
                if (a && b && a != b) {
                    trigger = a->trigger_ || b->trigger_;
                    // Clearing `a` makes the remaining points of this run fall out at the next
                    // test.
                    if (!Heard(*a, *b, trigger)) a = nullptr;
                }
            }
            if (!a || !b || a == b) continue;
            // Bullet keeps points with a small gap: at a distance of 0.005 a solid pair counts as
            // touching and a trigger pair does not.
            if (point.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
            // Done at the first point that passes the distance test, so a pair with distant points
            // alone is not touched.
            if (!pair) pair = &tracker_.Touch(a->id_, a, b->id_, b, trigger);
            if (trigger) continue;
            // Bullet's normal points from body 1 toward body 0; the pair keeps normals toward its `a`.
            glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
            ContactPoint contact;
            contact.point = ToGlm((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f);
            // Touch orders the pair by id, so its `a` can be this manifold's second collider; the
            // normal is then reversed to point toward pair->a.
            contact.normal = pair->a == a ? normal : -normal;
            contact.separation = point.getDistance();
            contact.thisCollider = pair->a;
            contact.otherCollider = pair->b;
            pair->contacts.push_back(contact);
        }
    }
    SweepTriggers();
    tracker_.EndStep(events_);
}

// Catches triggers that a fast continuous body enters and leaves within one step. Its convex
// children are swept from the pose at the start of the step to the final one, and a trigger
// already found by contact is merely touched again.
void Physics3DWorld::SweepTriggers() {
    for (Body* body : bodies_) {
        btRigidBody& rb = *body->rigidBody_;
        if (!body->continuous_ || body->kinematicApplied_ || !rb.isActive() || body->children_.empty())
            continue;
        btTransform from = ToBt(body->info_.stepStart, body->preStepRotation_);
        const btTransform& to = rb.getWorldTransform();
        // Discrete detection already sees a body that moved less than its own size.
        if ((to.getOrigin() - from.getOrigin()).length() < rb.getCcdSweptSphereRadius()) continue;
        for (size_t i = 0; i < body->children_.size(); ++i) {
            Collider* c = body->children_[i];
            if (!c->shape_->isConvex()) continue;
            // The compound holds the child's pose even while the body collides with the bare
            // shape, and its indices match children_.
            const btTransform& local = body->compound_->getChildTransform(static_cast<int>(i));
            TriggerSweep sweep;
            sweep.body = body;
            world_->convexSweepTest(static_cast<const btConvexShape*>(c->shape_.get()), from * local,
                                    to * local, sweep);
            // The sweep tests proxies without asking whether someone listens, so that is checked
            // here.
            for (Collider* trigger : sweep.hits)
                if (trigger->IsInWorld() && Heard(*c, *trigger, true))
                    tracker_.Touch(c->id_, c, trigger->id_, trigger, true);
        }
    }
}

// A dynamic body gives its velocity from before the solver, a kinematic one its current velocity,
// and a collider without a body counts as still.
glm::vec3 Physics3DWorld::VelocityOf(const Collider& c) const {
    const Body* body = c.body_;
    if (!body) return glm::vec3(0);
    return body->kinematicApplied_ ? ToGlm(body->rigidBody_->getLinearVelocity()) : body->preStepVelocity_;
}

// Delivers events in order, first to the side of `a`, then to that of `b`. The list is emptied at
// the end so that its storage can serve the next step.
void Physics3DWorld::Dispatch(std::vector<ContactEvent>& events) {
    ++dispatching_;
    for (const ContactEvent& e : events) {
        // A callback may have destroyed a collider of a later pair; its own exit follows when it leaves.
        if (!e.removed && (!e.a->IsAlive() || !e.b->IsAlive())) {
            // EndStep has already marked the pair as announced. If it stayed, a later exit would
            // reach listeners that did not get the enter.
            if (e.phase == ContactEvent::Phase::Enter) tracker_.Forget(e.key);
            continue;
        }
        Deliver(e, true);
        Deliver(e, false);
    }
    --dispatching_;
    events.clear();
}

// Gathers the listeners of one side and calls them with the other collider as the argument. For a
// removed pair the body object comes from the event, because the collider may have lost its link
// to it.
void Physics3DWorld::Deliver(const ContactEvent& e, bool toA) {
    Collider& self = toA ? *e.a : *e.b;
    Collider& other = toA ? *e.b : *e.a;
    Object* bodyObject = nullptr;
    if (e.removed)
        bodyObject = (toA ? e.bodyObjectA : e.bodyObjectB).get();
    else if (self.body_)
        bodyObject = &self.body_->object();
    // Listeners are gathered before the first call, because a callback may add or remove
    // components on the objects being walked.
    receivers_.clear();
    const ContactHook kind = e.trigger ? ContactHook::Trigger3D : ContactHook::Collision3D;
    auto gather = [&](Object* o) {
        if (!o || !o->ActiveInHierarchy() || o->IsDestroyRequested()) return;
        for (auto& c : o->Components())
            if (c->Hears(kind)) receivers_.push_back(c.get());
    };
    gather(&self.object());
    // A collider on its body's own object would otherwise hear the event twice.
    if (bodyObject != &self.object()) gather(bodyObject);
    if (receivers_.empty()) return;

    using Phase = ContactEvent::Phase;
    if (e.trigger) {
        for (Component* c : receivers_) {
            // Tested right before the call, since an earlier listener in this loop may have
            // destroyed this one.
            if (!c->IsAlive() || c->AwaitsFirstFrame()) continue;
            switch (e.phase) {
                case Phase::Enter:
                    Guard(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
                    break;
                case Phase::Stay:
                    Guard(c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
                    break;
                case Phase::Exit:
                    Guard(c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
                    break;
            }
        }
        return;
    }
    collision_.collider = &other;
    collision_.body = other.body_;
    collision_.colliderRemoved = e.removed;
    // The other side's speed as seen from this one: self at 2 and other at -3 along x gives -5.
    collision_.relativeVelocity = e.removed ? glm::vec3(0) : VelocityOf(other) - VelocityOf(self);
    collision_.contacts.clear();
    // Stored normals point toward `a`. For the side of `b` the normal and the two colliders are
    // swapped, so a listener sees normals toward itself. Exits have no points, and the list stays
    // empty.
    if (e.contacts)
        for (const ContactPoint& p : *e.contacts)
            collision_.contacts.push_back(
                toA ? p : ContactPoint{p.point, -p.normal, p.separation, p.otherCollider, p.thisCollider});
    for (Component* c : receivers_) {
        if (!c->IsAlive() || c->AwaitsFirstFrame()) continue;
        switch (e.phase) {
            case Phase::Enter:
                Guard(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(collision_); });
                break;
            case Phase::Stay:
                Guard(c, "OnCollisionStay", [&] { c->OnCollisionStay(collision_); });
                break;
            case Phase::Exit:
                Guard(c, "OnCollisionExit", [&] { c->OnCollisionExit(collision_); });
                break;
        }
    }
}

// A change may queue further changes. The batch is moved out first so that the list being walked
// does not grow, and the loop goes on until nothing new arrives.
void Physics3DWorld::RunQueue() {
    while (!queue_.empty()) {
        auto changes = std::move(queue_);
        queue_.clear();
        for (auto& change : changes) change();
    }
}

// Ends the tracked pairs of removed colliders and then releases their slots. A slot is held back
// until this point: had a new collider taken it earlier, it would have got the same id as the old
// one, whose pairs are still in the tracker.
void Physics3DWorld::EndRemovedPairs(std::vector<ContactEvent>& exits) {
    if (removed_.empty()) return;
    auto removed = std::move(removed_);
    removed_.clear();
    tracker_.Remove(removed, exits);
    for (const RemovedCollider& r : removed) {
        std::uint32_t slot = r.id & kSlotMask;
        slots_[slot].collider = nullptr;
        // The next user of the slot gets a different id, so contact points still holding the old
        // one resolve to null. After 2047 the count wraps to 0.
        slots_[slot].generation = (slots_[slot].generation + 1) & kGenerationMask;
        freeSlots_.push_back(slot);
    }
}

// Applies queued changes and delivers the exits they cause. Those callbacks may queue more, so it
// repeats until no collider was removed, up to kMaxSettleRounds.
void Physics3DWorld::Settle() {
    for (int round = 0; round < kMaxSettleRounds; ++round) {
        RunQueue();
        if (removed_.empty()) return;
        std::vector<ContactEvent> exits;
        EndRemovedPairs(exits);
        Dispatch(exits);
    }
    Log::Warning(
        "3D contact callbacks kept changing the world; the rest of their changes apply without callbacks");
    // Exits are dropped here, so no contact callback runs that could add to the queue, and the
    // loop comes to an end.
    while (!queue_.empty() || !removed_.empty()) {
        RunQueue();
        std::vector<ContactEvent> dropped;
        EndRemovedPairs(dropped);
    }
}

// ---- membership -------------------------------------------------------------------

void Physics3DWorld::Attach(Body& body) {
    // The closure holds a reference, so the body must still exist when the queue runs. Its state
    // may have changed by then, which is why AttachNow checks it again.
    RunOrQueue([this, &body] { AttachNow(body); });
}
void Physics3DWorld::Detach(Body& body) {
    RunOrQueue([this, &body] { DetachNow(body); });
}
void Physics3DWorld::Attach(Collider& c) {
    RunOrQueue([this, &c] { AttachNow(c); });
}
void Physics3DWorld::Detach(Collider& c) {
    RunOrQueue([this, &c] { DetachNow(c); });
}

void Physics3DWorld::TriggerChanged(Collider& c) {
    RunOrQueue([this, &c] {
        if (c.placement_ == Collider::Placement::Out) return;
        DetachNow(c);  // the old pairs end; the collider meets the world again under a new id
        AttachNow(c);
    });
}

// Takes a collider out at once, without the queue and without callbacks: its exits go into a list
// that is thrown away. The slot can be released immediately because its pairs are gone from the
// tracker by then.
void Physics3DWorld::Forget(Collider& c) {
    if (c.placement_ == Collider::Placement::Out) return;
    Unplace(c);
    std::vector<RemovedCollider> gone{{c.id_, {}}};
    std::vector<ContactEvent> dropped;
    tracker_.Remove(gone, dropped);
    std::uint32_t slot = c.id_ & kSlotMask;
    slots_[slot].collider = nullptr;
    slots_[slot].generation = (slots_[slot].generation + 1) & kGenerationMask;
    freeSlots_.push_back(slot);
}

// The collider keeps its id through a rebuild, so a pair that goes on touching continues with stay
// instead of a second enter.
void Physics3DWorld::ShapeChanged(Collider& c) {
    if (c.placement_ != Collider::Placement::Out) Rebuild(c);
}

void Physics3DWorld::KinematicChanged(Body& body) {
    RunOrQueue([this, &body] {
        // Two switches before the queue runs cancel out and end here.
        if (!body.inWorld_ || body.kinematic_ == body.kinematicApplied_) return;
        btRigidBody& rb = *body.rigidBody_;
        // Bullet takes the collision group and mask when a body is added, so a change of type
        // means leaving and entering again.
        world_->removeRigidBody(&rb);
        ApplyBodyType(body);
        world_->addRigidBody(&rb, collision_groups::GroupOf(body.kinematic_),
                             collision_groups::MaskOf(body.kinematic_));
        // Triangle meshes are allowed on kinematic bodies only.
        auto children = body.children_;
        // Walks a copy, since a rebuild takes the collider out of children_ and appends it again.
        for (Collider* c : children) Rebuild(*c);
    });
}

void Physics3DWorld::Attach(Joint& joint) {
    RunOrQueue([this, &joint] {
        // listIndex_ is -1 outside the list, so attaching twice adds the joint once.
        if (joint.listIndex_ >= 0) return;
        joint.listIndex_ = static_cast<int>(joints_.size());
        joints_.push_back(&joint);
        joint.needsConfigure_ = true;
        if (!joint.object().GetComponent<Body>())
            Log::Warning(joint.TypeName() + " on " + joint.object().Path() +
                         " needs a Body on its object; it does nothing until one is added");
    });
}

void Physics3DWorld::Detach(Joint& joint) {
    RunOrQueue([this, &joint] {
        if (joint.listIndex_ < 0) return;
        if (joint.armed_) joint.Disarm(*this);
        Body* own = joint.own_.get();
        Body* other = joint.connected_.get();
        // The two bodies ignore each other just when enableCollision_ is off, so only then is
        // there something to undo. Bodies out of the world had their ignores cleared on leaving.
        if (joint.armed_ && own && other && own->inWorld_ && other->inWorld_ && !joint.enableCollision_)
            SetBodiesIgnoreEachOther(*own, *other, false);
        joint.armed_ = false;
        Joint* last = joints_.back();
        // The last joint fills the gap. The own index is reset afterwards, which also covers a
        // joint that is itself the last.
        joints_[joint.listIndex_] = last;
        last->listIndex_ = joint.listIndex_;
        joints_.pop_back();
        joint.listIndex_ = -1;
    });
}

// The flags wait for the next sync, which uses them up even if the pose has not changed.
void Physics3DWorld::MarkTeleported(Object& root) {
    for (Body* body : root.GetComponentsInChildren<Body>()) body->jumpNext_ = true;
    for (Collider* c : root.GetComponentsInChildren<Collider>()) c->jumpNext_ = true;
}

// Finds the closest body at or above the collider that is already in the world. OwnerBody looks
// instead for an enabled one that may still be about to enter.
Body* Physics3DWorld::NearestBody(const Collider& c) const {
    for (const Object* o = &c.object(); o; o = o->Parent())
        for (auto& component : o->Components())
            if (auto* body = dynamic_cast<Body*>(component.get()); body && body->inWorld_) return body;
    return nullptr;
}

// AttachNow uses this to see which body a collider will belong to, before that body is in the
// world.
Body* Physics3DWorld::OwnerBody(const Collider& c) {
    for (const Object* o = &c.object(); o; o = o->Parent())
        for (auto& component : o->Components())
            if (auto* body = dynamic_cast<Body*>(component.get());
                body && body->IsActiveAndEnabled() && !o->IsDestroyRequested())
                return body;
    return nullptr;
}

// Released slots are used first. Their generation was raised on release, so the id differs from
// the one the slot gave out last.
std::uint32_t Physics3DWorld::NewId(Collider& c) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot].collider = &c;
    return (slots_[slot].generation << kSlotBits) | slot;
}

// From here on contact points with this id resolve to null, while the slot stays reserved until
// EndRemovedPairs has ended the pairs.
void Physics3DWorld::MarkRemoved(Collider& c, Body* formerBody) {
    slots_[c.id_ & kSlotMask].collider = nullptr;
    removed_.push_back({c.id_, formerBody ? Ref<Object>(&formerBody->object()) : Ref<Object>()});
}

// Puts a body into the world together with the colliders it owns. Repeated calls, disabled bodies
// and bodies about to be destroyed are turned away, so a queued request that has become outdated
// does nothing.
void Physics3DWorld::AttachNow(Body& body) {
    if (body.inWorld_ || !body.IsActiveAndEnabled() || body.object().IsDestroyRequested()) return;
    WorldPose pose = PoseOf(body.transform());
    body.scale_ = pose.scale;
    body.syncedPosition_ = pose.position;
    body.syncedRotation_ = pose.rotation;
    // Whatever is written to the transform before the next step (a pool switches on, then places)
    // is part of entering: it pushes nothing.
    body.jumpNext_ = true;
    body.dampingStep_ = 0;
    btRigidBody& rb = *body.rigidBody_;
    btTransform t = ToBt(pose.position, pose.rotation);
    rb.setWorldTransform(t);
    rb.setInterpolationWorldTransform(t);
    body.queryMoved_ = false;
    // Its colliders go onto it before it enters, so that it meets the world once, with its whole shape:
    // those already in the world move over, those entering with it (a pooled object switched on) come
    // along.
    for (Collider* c : body.object().GetComponentsInChildren<Collider>()) {
        // Skips colliders already on this body and those with a closer enabled body of their own.
        if (c->body_ == &body || OwnerBody(*c) != &body) continue;
        if (c->placement_ != Collider::Placement::Out) {
            Unplace(*c);
        } else {
            if (!c->IsActiveAndEnabled() || c->object().IsDestroyRequested()) continue;
            // A collider already in the world keeps its id and thus its pairs; one entering now
            // needs a new id.
            c->id_ = NewId(*c);
            c->jumpNext_ = true;
        }
        Place(*c, &body);
    }
    ApplyBodyType(body);
    world_->addRigidBody(&rb, collision_groups::GroupOf(body.kinematic_),
                         collision_groups::MaskOf(body.kinematic_));
    body.inWorld_ = true;
    body.listIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

// Switches the rigid body between kinematic and dynamic according to kinematic_, with
// kinematicApplied_ telling which of the two Bullet had so far. The settings reapplied at the end
// depend on the type or mass set above them.
void Physics3DWorld::ApplyBodyType(Body& body) {
    btRigidBody& rb = *body.rigidBody_;
    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (body.kinematic_) {
        // Cleared on the change to kinematic alone, so that a velocity stored while the body is
        // kinematic survives a repeated call.
        if (!body.kinematicApplied_) body.heldVelocity_ = glm::vec3(0);
        body.kinematicApplied_ = true;
        rb.setMassProps(0, btVector3(0, 0, 0));
        // Bullet refreshes the world inertia only for bodies it integrates; a stale one from before lets
        // the solver spin the kinematic body away under what rests on it, which then sinks in.
        rb.updateInertiaTensor();
        // Mass 0 marks a Bullet body static, which would leave it out of the kinematic velocity pass.
        rb.setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) &
                             ~btCollisionObject::CF_STATIC_OBJECT);
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        // Bullet would otherwise put a resting kinematic body to sleep.
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // A body released from kinematic starts with the velocity that was held for it; one that
        // was already dynamic keeps its own.
        bool released = body.kinematicApplied_;
        body.kinematicApplied_ = false;
        rb.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.UpdateMassProperties();
        if (released) {
            rb.setLinearVelocity(ToBt(body.heldVelocity_));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            body.heldVelocity_ = glm::vec3(0);
        }
        // The plain setter refuses to leave DISABLE_DEACTIVATION, which a kinematic body has, so
        // the state is forced.
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0);
    }
    body.ApplyGravity(gravity_);
    body.ApplyFactors();
    body.ApplySleepThreshold();
    body.UpdateContinuousCollision();
}

// Takes a body out and finds a new place for its colliders. Joints go first, as their constraints
// refer to the rigid body.
void Physics3DWorld::DetachNow(Body& body) {
    if (!body.inWorld_) return;
    btRigidBody& rb = *body.rigidBody_;
    DisarmJointsOf(body);
    ClearIgnores(rb);
    world_->removeRigidBody(&rb);
    // Has to be false before the colliders are placed again, or NearestBody would return this same
    // body.
    body.inWorld_ = false;
    Body* last = bodies_.back();
    bodies_[body.listIndex_] = last;
    last->listIndex_ = body.listIndex_;
    bodies_.pop_back();
    body.listIndex_ = -1;
    // Walks a copy, because Unplace erases from colliders_.
    auto colliders = body.colliders_;
    for (Collider* c : colliders) {
        // An active collider moves to the next body above, or stands alone, and keeps its id and
        // pairs. The others leave the world, with this body's object noted for their exits.
        Unplace(*c);
        if (c->IsActiveAndEnabled() && !c->object().IsDestroyRequested())
            Place(*c, NearestBody(*c));
        else
            MarkRemoved(*c, &body);
    }
    // A body that comes back starts at rest, unless a velocity is written while it is out.
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.clearForces();
    body.heldVelocity_ = glm::vec3(0);
}

// The joints stay in the list, and ActJoints arms them again once both ends are back.
void Physics3DWorld::DisarmJointsOf(Body& body) {
    for (Joint* j : joints_)
        if (j->armed_ && (j->own_.get() == &body || j->connected_.get() == &body)) {
            j->Disarm(*this);
            j->armed_ = false;
        }
}

void Physics3DWorld::AttachNow(Collider& c) {
    if (c.placement_ != Collider::Placement::Out || !c.IsActiveAndEnabled() ||
        c.object().IsDestroyRequested())
        return;
    // A body entering with it takes it along.
    if (Body* owner = OwnerBody(c); owner && !owner->inWorld_) {
        // The body gathers its colliders while entering, normally this one too; the next line then
        // ends the call before a second id is given out.
        AttachNow(*owner);
        if (c.placement_ != Collider::Placement::Out) return;
    }
    c.id_ = NewId(c);
    c.jumpNext_ = true;  // as for a body: the first sync after entry is a teleport
    Place(c, NearestBody(c));
}

// The body is remembered first because Unplace clears it, and the exit must still reach its
// object.
void Physics3DWorld::DetachNow(Collider& c) {
    if (c.placement_ == Collider::Placement::Out) return;
    Body* former = c.body_;
    Unplace(c);
    MarkRemoved(c, former);
}

// The id stays the same, so tracked pairs live on across the new shape.
void Physics3DWorld::Rebuild(Collider& c) {
    Body* body = c.body_;
    Unplace(c);
    Place(c, body);
}

// Builds the shape and puts the collider into the world in one of two forms. A solid collider on a
// body becomes a child of its compound, with a pose relative to the body; a trigger or a collider
// without a body gets its own rigid body, with a world pose.
void Physics3DWorld::Place(Collider& c, Body* body) {
    c.body_ = body;
    bool child = body && !c.trigger_;
    WorldPose pose = PoseOf(c.transform());
    // Triangles are ruled out for a solid child of a dynamic body; triggers and colliders without
    // a body may use them.
    BuildShape(c, pose.scale, !(child && !body->kinematicApplied_));
    if (child) {
        // Enough for a collider on the body's own object, where the relative rotation is identity
        // and only the scaled centre remains.
        glm::vec3 position = c.center_ * pose.scale;
        glm::quat rotation(1, 0, 0, 0);
        if (&c.object() != &body->object()) {
            WorldPose bodyPose = PoseOf(body->transform());
            glm::quat inverse = glm::inverse(bodyPose.rotation);
            position = inverse * (pose.position + pose.rotation * position - bodyPose.position);
            rotation = glm::normalize(inverse * pose.rotation);
        }
        c.syncedPosition_ = position;
        c.syncedRotation_ = rotation;
        AddChild(*body, c);
    } else {
        c.syncedPosition_ = pose.position + pose.rotation * (c.center_ * pose.scale);
        c.syncedRotation_ = pose.rotation;
        AddLone(c);
    }
    // Added last, so that AddLone does not meet the collider itself when it walks this list.
    if (body) body->colliders_.push_back(&c);
}

// Undoes Place but leaves the id alone: the caller either places the collider again or marks it
// removed.
void Physics3DWorld::Unplace(Collider& c) {
    Body* body = c.body_;
    if (c.placement_ == Collider::Placement::Child)
        RemoveChild(*body, c);
    else if (c.placement_ == Collider::Placement::Alone)
        RemoveLone(c);
    if (body) std::erase(body->colliders_, &c);
    c.body_ = nullptr;
    c.placement_ = Collider::Placement::Out;
}

// A factor that is infinite or NaN is replaced by 1 for the shape, while shapeScale_ keeps the
// scale as it was read, because that is what the syncs compare with.
void Physics3DWorld::BuildShape(Collider& c, const glm::vec3& scale, bool concaveAllowed) {
    glm::vec3 safe = scale;
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(safe[i])) safe[i] = 1;
    // The assignment destroys the previous shape; ReshapeLone moves it aside beforehand.
    c.shape_ = c.BuildShape(safe, concaveAllowed);
    // LeafCollider finds the collider of a contact through this pointer.
    c.shape_->setUserPointer(&c);
    c.shapeScale_ = scale;
}

// Gives a collider its own rigid body, or takes up the one from an earlier stay. Pose, velocity,
// flags and proxy facts are all set anew, so nothing carries over from that stay.
void Physics3DWorld::AddLone(Collider& c) {
    btTransform t = ToBt(c.syncedPosition_, c.syncedRotation_);
    if (!c.alone_) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, c.shape_.get());
        c.alone_ = std::make_unique<btRigidBody>(info);
    } else {
        c.alone_->setCollisionShape(c.shape_.get());
    }
    btRigidBody& rb = *c.alone_;
    // Kinematic, so that a transform write moving it gives it a velocity to push with.
    int flags = (rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                 btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK) &
                ~btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger_)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    rb.setWorldTransform(t);
    rb.setInterpolationWorldTransform(t);
    c.queryMoved_ = false;
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0);
    c.aloneInfo_ = ProxyInfo{};
    c.aloneInfo_.body = c.body_;
    c.aloneInfo_.collider = &c;
    TakeShapeFacts(c.aloneInfo_, *c.shape_, gContactBreakingThreshold);
    rb.setUserPointer(&c.aloneInfo_);
    int group = collision_groups::LoneGroup(c.trigger_, c.body_ != nullptr);
    world_->addRigidBody(&rb, group, collision_groups::LoneMask(group));
    if (c.body_) {
        // A body's triggers report other bodies, never the body itself or its other triggers.
        IgnoreEachOther(rb, *c.body_->rigidBody_);
        for (Collider* other : c.body_->colliders_)
            if (other->placement_ == Collider::Placement::Alone) IgnoreEachOther(rb, *other->alone_);
    }
    c.listIndex_ = static_cast<int>(lone_.size());
    lone_.push_back(&c);
    c.placement_ = Collider::Placement::Alone;
}

// Takes the rigid body out of Bullet and closes the gap in lone_ with the last entry. The body
// object itself is kept for the next AddLone.
void Physics3DWorld::RemoveLone(Collider& c) {
    // Other objects hold pointers to this one in their ignore lists, so both directions are
    // cleared before it leaves.
    ClearIgnores(*c.alone_);
    world_->removeRigidBody(c.alone_.get());
    Collider* last = lone_.back();
    lone_[c.listIndex_] = last;
    last->listIndex_ = c.listIndex_;
    lone_.pop_back();
    c.listIndex_ = -1;
}

// Appends the collider to the compound and to children_ at the same index, a match that SyncChild
// and SweepTriggers rely on. Shape, mass and continuous settings then follow from the new set of
// children.
void Physics3DWorld::AddChild(Body& body, Collider& c) {
    body.compound_->addChildShape(ToBt(c.syncedPosition_, c.syncedRotation_), c.shape_.get());
    c.listIndex_ = static_cast<int>(body.children_.size());
    body.children_.push_back(&c);
    c.placement_ = Collider::Placement::Child;
    UseBestShape(body);
    body.UpdateMassProperties();
    body.UpdateContinuousCollision();
    if (body.inWorld_) {
        // Cached pair data was made for the former set of children and has to be built again.
        CleanPairs(*body.rigidBody_);
        body.rigidBody_->activate(true);
    }
}

void Physics3DWorld::RemoveChild(Body& body, Collider& c) {
    // Bullet moves the last child into the removed one's place; the list mirrors that.
    int index = c.listIndex_;
    body.compound_->removeChildShapeByIndex(index);
    Collider* last = body.children_.back();
    // With four children, removing index 1 brings child 3 there in both lists. The removed one's
    // index is reset last, in case it was the last child itself.
    body.children_[index] = last;
    last->listIndex_ = index;
    body.children_.pop_back();
    c.listIndex_ = -1;
    UseBestShape(body);
    body.UpdateMassProperties();
    body.UpdateContinuousCollision();
    if (body.inWorld_) {
        CleanPairs(*body.rigidBody_);
        body.rigidBody_->activate(true);
    }
}

// Lets a body with one centred, unturned child collide with that child's shape directly, which
// spares Bullet the compound. In the other cases, including no children, it uses the compound.
void Physics3DWorld::UseBestShape(Body& body) {
    btCollisionShape* shape = body.compound_.get();
    if (body.children_.size() == 1) {
        const Collider& only = *body.children_[0];
        if (only.syncedPosition_ == glm::vec3(0) && only.syncedRotation_ == glm::quat(1, 0, 0, 0))
            shape = only.shape_.get();
    }
    // Refreshed even when the shape object stays the same, because children may have moved or
    // changed within the compound.
    TakeShapeFacts(body.info_, *shape, gContactBreakingThreshold);
    btRigidBody& rb = *body.rigidBody_;
    if (rb.getCollisionShape() == shape) return;
    rb.setCollisionShape(shape);
    // Cached collision algorithms were picked for the old kind of shape, so they must go.
    if (body.inWorld_) CleanPairs(rb);
}

// Throws away the cached collision data of an object's pairs, so Bullet builds it anew for the
// current shape. During a batch the object is just noted for later.
void Physics3DWorld::CleanPairs(btRigidBody& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    // An object outside the world has no proxy and so no pairs.
    if (!proxy) return;
    // Each clean walks the whole pair cache: a batch walks it once.
    if (batchCleaning_)
        toClean_.push_back(proxy);
    else
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
}

namespace {

// Visits the pair cache and cleans pairs with a marked proxy on either side. The marked list must
// be sorted for the binary search, and a pair without an algorithm holds nothing to clean.
struct CleanMarked : btOverlapCallback {
    btOverlappingPairCache* cache = nullptr;
    btDispatcher* dispatcher = nullptr;
    const std::vector<btBroadphaseProxy*>* marked = nullptr;
    bool processOverlap(btBroadphasePair& pair) override {
        if (pair.m_algorithm && (std::binary_search(marked->begin(), marked->end(), pair.m_pProxy0) ||
                                 std::binary_search(marked->begin(), marked->end(), pair.m_pProxy1)))
            cache->cleanOverlappingPair(pair, dispatcher);
        // Returning true would make Bullet remove the pair itself; the overlap still stands.
        return false;
    }
};

}  // namespace

// Rebuilds many colliders with one walk through the pair cache instead of one per collider. Lone
// ones are reshaped in place, children are taken out and put back.
void Physics3DWorld::RebuildAll(const std::vector<Collider*>& colliders) {
    if (colliders.empty()) return;
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // kept until no pair refers to them
    batchCleaning_ = true;
    for (Collider* c : colliders) {
        if (c->placement_ == Collider::Placement::Alone)
            ReshapeLone(*c, retired);
        else
            Rebuild(*c);
    }
    // Switched off before the early return, or later cleans would be noted and not carried out.
    batchCleaning_ = false;
    if (toClean_.empty()) return;
    std::sort(toClean_.begin(), toClean_.end());
    btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
    CleanMarked clean;
    clean.cache = cache;
    clean.dispatcher = dispatcher_.get();
    clean.marked = &toClean_;
    cache->processAllOverlappingPairs(&clean, dispatcher_.get());
    toClean_.clear();
}

// Gives a lone collider a new shape while it stays in the world, so its proxy, list position and
// ignore lists survive, which Rebuild would redo.
void Physics3DWorld::ReshapeLone(Collider& c, std::vector<std::unique_ptr<btCollisionShape>>& retired) {
    WorldPose pose = PoseOf(c.transform());
    // Cached pairs still refer to the old shape, so it lives on in the caller's list until they
    // have been cleaned.
    retired.push_back(std::move(c.shape_));
    BuildShape(c, pose.scale, true);
    c.syncedPosition_ = pose.position + pose.rotation * (c.center_ * pose.scale);
    c.syncedRotation_ = pose.rotation;
    btRigidBody& rb = *c.alone_;
    rb.setCollisionShape(c.shape_.get());
    // As on entry: placed, not moved there.
    const btTransform t = ToBt(c.syncedPosition_, c.syncedRotation_);
    rb.setWorldTransform(t);
    rb.setInterpolationWorldTransform(t);
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    c.queryMoved_ = false;
    ProxyInfo& info = c.aloneInfo_;
    info.movedByWrite = false;
    // Being reshaped is not a motion, so no reach from this step or the last may remain.
    info.reach = info.reachBefore = 0;
    TakeShapeFacts(info, *c.shape_, gContactBreakingThreshold);
    CleanPairs(rb);
    // The new shape can have other bounds, and a resting collider's bounds would not be refreshed
    // by the step.
    world_->updateSingleAabb(&rb);
}

// Each pass removes entry 0 from both objects' lists, so the count falls until the loop ends.
void Physics3DWorld::ClearIgnores(btCollisionObject& object) {
    while (object.getNumObjectsWithoutCollision() > 0) {
        auto* other = const_cast<btCollisionObject*>(object.getObjectWithoutCollision(0));
        other->setIgnoreCollisionCheck(&object, false);
        object.setIgnoreCollisionCheck(other, false);
    }
}

// Set on both objects, so that ClearIgnores finds the partner from either side.
void Physics3DWorld::IgnoreEachOther(btCollisionObject& a, btCollisionObject& b) {
    a.setIgnoreCollisionCheck(&b, true);
    b.setIgnoreCollisionCheck(&a, true);
}

void Physics3DWorld::SetBodiesIgnoreEachOther(Body& a, Body& b, bool ignore) {
    btRigidBody& ra = *a.rigidBody_;
    btRigidBody& rb = *b.rigidBody_;
    // ActJoints calls this in every step for a ready joint with a connected body. Without the
    // early return Bullet would add the same entry again and the pairs would be cleaned each time.
    bool ignoring = !ra.checkCollideWithOverride(&rb);
    if (ignoring == ignore) return;
    ra.setIgnoreCollisionCheck(&rb, ignore);
    rb.setIgnoreCollisionCheck(&ra, ignore);
    CleanPairs(ra);  // a kept manifold would go on reporting the contact
}

btDiscreteDynamicsWorld& Physics3DWorld::bullet() {
    return *world_;
}

btRigidBody& Physics3DWorld::RigidBodyOf(Body& body) {
    return *body.rigidBody_;
}
const glm::vec3& Physics3DWorld::ScaleOf(const Body& body) const {
    return body.scale_;
}

}  // namespace engine
