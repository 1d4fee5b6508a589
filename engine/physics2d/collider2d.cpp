/*
 * Manages a collider's life in the physics world and keeps its Box2D fixtures in step with its
 * settings and transform. Enabling and disabling only record a wish and file a request; Reconcile
 * later enters or leaves. The fixtures live on the attached body or, without one, on a static body
 * the collider creates and destroys itself. BuildFixtures prepares that host and the frame, and
 * AddShapes then lets the derived class fill fixtures_. SyncFromTransform picks the cheapest
 * answer to a transform change: nothing, moving the static body, rebuilding the shapes or changing
 * bodies.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box2d_glue.h"
#include "engine/physics2d/fixture_sink2d.h"
#include "engine/physics2d/geometry2d.h"
#include "engine/physics2d/physics2d_world.h"

namespace engine {
namespace {

constexpr float kFrameTolerance = 1e-5f;
// Rises with each collider created; the contact tracker orders its pairs by it.
std::uint32_t g_nextSerial = 1;

}  // namespace

Collider2D::Collider2D() : serial_(g_nextSerial++) {}

Collider2D::~Collider2D() {
    // Without a world there is nothing to undo, either because the collider was never enabled or
    // because ForgetWorld ran first.
    if (!world_) return;
    if (inWorld_) {
        DestroyFixtures();
        if (body_) body_->DetachCollider(this);
    }
    world_->Unbind(*this);
}

void Collider2D::OnEnable() {
    if (!world_) Physics2DWorld::Get().Bind(*this);
    // Set before the request, since Reconcile decides by this flag alone.
    wanted_ = true;
    world_->Request(*this);
}

void Collider2D::OnDisable() {
    wanted_ = false;
    if (world_) world_->Request(*this);
}

void Collider2D::ForgetWorld() {
    // Only drops the pointers and makes no Box2D call; the destructor then returns early.
    world_ = nullptr;
    inWorld_ = false;
    body_ = nullptr;
    staticBody_ = nullptr;
    fixtures_.clear();
}

bool Collider2D::IsInWorld() const {
    return inWorld_ && (!body_ || body_->Simulated());
}

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        Log::Error(TypeName() + " on " + object().Path() + ": overlap point: the point must be finite");
        return false;
    }
    if (!world_) return false;
    world_->SyncTransforms();
    if (!IsInWorld()) return false;
    const b2Vec2 p = ToB2(point);
    // Box2D's edge shapes contain no point, so a collider made of edges answers false.
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(p); });
}

void Collider2D::Refuse(const char* what) const {
    Log::Error(TypeName() + " on " + object().Path() + ": " + what + "; the previous value stays");
}

std::vector<glm::vec2> Collider2D::PlacedPoints(const std::vector<glm::vec2>& points,
                                                const Affine2D& frame) const {
    std::vector<glm::vec2> placed;
    placed.reserve(points.size());
    // The offset is added before the frame is applied, so scale and mirroring act on it too.
    for (const glm::vec2& p : points) placed.push_back(frame.Apply(p + offset_));
    return DropNearDuplicates(placed, kMinShapeExtent);
}

// ---- settings ---------------------------------------------------------------------

void Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::SetOffset(const glm::vec2& offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Refuse("offset must be finite");
        return;
    }
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    if (!(material.friction >= 0) || !(material.bounciness >= 0) || !std::isfinite(material.friction) ||
        !std::isfinite(material.bounciness)) {
        Refuse("friction and bounciness must be zero or more");
        return;
    }
    material_ = material;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
    // Box2D mixes the surfaces when a contact begins; touching contacts mix again.
    if (b2Body* host = Host())
        for (b2ContactEdge* edge = host->GetContactList(); edge; edge = edge->next) {
            // The list also holds contacts of the body's other colliders; for those, the reset
            // mixes their fixtures' values again.
            edge->contact->ResetFriction();
            edge->contact->ResetRestitution();
        }
}

void Collider2D::SetDensity(float density) {
    if (!(density >= 0) || !std::isfinite(density)) {
        Refuse("density must be zero or more");
        return;
    }
    density_ = density;
    for (b2Fixture* f : fixtures_) f->SetDensity(density);
    // Box2D does not recompute a body's mass when a fixture's density changes.
    if (body_) body_->ApplyMass();
}

// ---- entering and leaving the world -------------------------------------------------

void Collider2D::Reconcile() {
    // Only the last wish counts: a collider disabled and enabled again before this runs keeps its
    // fixtures.
    if (!world_) return;
    if (wanted_ && !inWorld_)
        Enter();
    else if (!wanted_ && inWorld_)
        Leave();
}

void Collider2D::Enter() {
    inWorld_ = true;
    // Matches no valid layer, so RefreshLayer stores the current one; there are no fixtures to
    // refilter yet.
    layer_ = -1;
    RefreshLayer();
    body_ = world_->ResolveBody(*this);
    if (body_) body_->AttachCollider(this);
    BuildFixtures();
}

void Collider2D::Leave() {
    // Cleared first, so IsInWorld is already false when the exits are raised.
    inWorld_ = false;
    Body2D* former = body_;
    // Must run while body_ is still set, because Host finds the fixtures' owner through it.
    DestroyFixtures();
    if (former) {
        former->DetachCollider(this);
        body_ = nullptr;
        former->ApplyMass();
    }
    world_->QueueRemovalExits(*this, former);
}

void Collider2D::Reattach(Body2D* body) {
    Body2D* former = body_;
    // Destroys the fixtures on the old host, and the static body if there was one, before body_
    // changes.
    DestroyFixtures();
    if (former) former->DetachCollider(this);
    body_ = body;
    if (body) body->AttachCollider(this);
    BuildFixtures();
    // The former body may have lost its Box2D body by now, and then has no mass to update.
    if (former && former->body_) former->ApplyMass();
}

b2Body* Collider2D::Host() const {
    // Null while the attached body has no Box2D body; callers must check.
    return body_ ? body_->body_ : staticBody_;
}

Affine2D Collider2D::CurrentFrame() const {
    // The host carries only position and angle, so scale stays in this frame and ends up in the
    // shapes. For a static collider the frame is relative to its own rigid pose.
    return RelativeTo(WorldRigid(body_ ? body_->transform() : transform()), WorldAffine(transform()));
}

void Collider2D::BuildFixtures() {
    onBodyObject_ = body_ && &body_->object() == &object();
    // Remembers the transform chain up to the body, so that SyncFromTransform can tell whether
    // anything changed.
    stamp_ = StampOf(object(), body_ ? &body_->object() : nullptr);
    if (!body_) {
        staticPose_ = Rigid2D();
        ReadWorldRigid(transform(), staticPose_);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(staticPose_.position);
        def.angle = staticPose_.angle;
        staticBody_ = world_->Box2D().CreateBody(&def);
    }
    // Comes after body_ and the static pose are settled, and before AddShapes, which reads frame_.
    frame_ = CurrentFrame();
    AddShapes();
}

void Collider2D::AddShapes() {
    b2Body* host = Host();
    if (!host) return;
    b2FixtureDef def;
    def.density = density_;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = trigger_;
    // ColliderOf reads this pointer back from the fixture.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // The sink appends each fixture it creates to fixtures_, which must be empty here or old
    // entries would mix with new ones.
    FixtureSink2D sink(*host, def, fixtures_);
    BuildShapes(frame_, sink);
    if (body_) body_->ApplyMass();
}

void Collider2D::ClearShapes() {
    if (b2Body* host = Host())
        for (b2Fixture* f : fixtures_) host->DestroyFixture(f);
    // The list is emptied even without a host, when there is nothing left to destroy the fixtures
    // on.
    fixtures_.clear();
}

void Collider2D::DestroyFixtures() {
    // The fixtures go first: destroying the static body would free them and leave the pointers
    // dangling.
    ClearShapes();
    if (staticBody_) {
        world_->Box2D().DestroyBody(staticBody_);
        staticBody_ = nullptr;
    }
}

void Collider2D::DropFixtures() {
    fixtures_.clear();
}

void Collider2D::ShapeChanged() {
    // Outside the world a setter just stores its value; Enter builds with it later.
    if (!inWorld_ || !Host()) return;
    frame_ = CurrentFrame();
    // Unlike DestroyFixtures, this keeps the host, so a static body survives a change of shape.
    ClearShapes();
    AddShapes();
}

// ---- following the transform -------------------------------------------------------

void Collider2D::RefreshLayer() {
    int layer = Physics2DWorld::CheckedLayer(*this);
    if (layer != object().Layer() && !warnedLayer_) {
        warnedLayer_ = true;
        Log::Warning(TypeName() + " on " + object().Path() + ": layer " + std::to_string(object().Layer()) +
                     " is outside 0..31 and counts as 0");
    }
    if (layer == layer_) return;
    layer_ = layer;
    // Makes Box2D filter the existing contacts again under the new layer.
    for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider2D::SyncFromTransform() {
    if (!Host()) return;  // its body is leaving the world and takes it along
    ChainStamp stamp = StampOf(object(), body_ ? &body_->object() : nullptr);
    if (stamp == stamp_) return;
    // A different nearest body is looked up only when the parents changed; plain moves skip the
    // search.
    bool reparented = stamp.parents != stamp_.parents;
    stamp_ = stamp;
    if (reparented) {
        Body2D* nearest = world_->ResolveBody(*this);
        if (nearest != body_) {
            Reattach(nearest);
            // Reattach has rebuilt everything against the new body, its stamp and frame included.
            return;
        }
    }
    if (!body_) {
        Rigid2D pose;
        if (!ReadWorldRigid(transform(), pose)) return;
        // Compares with the pose last applied, so small moves add up: three steps of 4e-6 make
        // 1.2e-5 and pass the tolerance of 1e-5.
        if (glm::distance(pose.position, staticPose_.position) > kFrameTolerance ||
            std::abs(AngleDifference(pose.angle, staticPose_.angle)) > kFrameTolerance) {
            staticPose_ = pose;
            staticBody_->SetTransform(ToB2(pose.position), pose.angle);
            WakeAround(world_->Box2D(), *staticBody_);
        }
    }
    // A scale change does not show in the rigid pose, so the frame is checked in either case.
    RefreshFrame();
}

void Collider2D::RefreshFrame() {
    if (!inWorld_ || !Host()) return;
    Affine2D frame = CurrentFrame();
    // A rebuild destroys the fixtures' contacts, so rounding noise must not cause one.
    if (frame.ApproxEquals(frame_, kFrameTolerance)) return;
    ShapeChanged();
}

}  // namespace engine
