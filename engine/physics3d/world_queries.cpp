// Ray casts, sphere casts and sphere overlaps against the 3D world, collider by collider.

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/swept_world.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// Casts longer than this are cut: Bullet's ray tests need a finite end.
constexpr float kMaxCastDistance = 1e5f;

// Layers outside 0 to 31 have no bit in the mask, and shifting by them would be undefined, so they
// match only a mask equal to kAllLayers. Layer 3 with mask 8 gives (8 >> 3) & 1 = 1, a match.
bool InMask(int layer, unsigned mask) {
    if (layer < 0 || layer >= 32) return mask == Physics::kAllLayers;
    return (mask >> layer) & 1u;
}

// Normalised direction and clipped length, or false (logged) for input that cannot be cast.
bool CastLine(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, glm::vec3& unit,
              float& length) {
    float norm = glm::length(direction);
    // Written as !(norm > 0) so that NaN fails too. An infinite maxDistance is accepted because it
    // is clipped below.
    if (!IsFinite(origin) || !(norm > 0) || !std::isfinite(norm) || std::isnan(maxDistance)) {
        Log::Warning("3D cast with a non-finite origin or a zero direction; nothing is hit");
        return false;
    }
    unit = direction / norm;
    length = std::min(maxDistance, kMaxCastDistance);
    // A zero or negative distance counts as a cast that hits nothing, without a warning.
    return length > 0;
}

// Fills in the inverse direction, signs and length that Bullet's broadphase uses to test the ray
// against bounds. An axis the ray does not move along gets a huge inverse in place of a division
// by zero. The two ends must differ, as a zero vector cannot be normalised.
void SetUpRay(btBroadphaseRayCallback& callback, const btVector3& from, const btVector3& to) {
    btVector3 d = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
        callback.m_rayDirectionInverse[i] = d[i] == 0 ? BT_LARGE_FLOAT : 1 / d[i];
        callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0;
    }
    callback.m_lambda_max = d.dot(to - from);
}

}  // namespace

// Calls visit with each collider of an object and the world transform of its shape. A ProxyInfo
// with a collider stands for a single shape; one with only a body stands for a compound, whose
// child i must belong to children_[i], so both lists have to keep the same order. Objects without
// a ProxyInfo are passed over.
template <class Visit>
void Physics3DWorld::ForEachCollider(const btCollisionObject& object, Visit&& visit) {
    const auto* info = static_cast<const ProxyInfo*>(object.getUserPointer());
    if (!info) return;
    if (info->collider) {
        visit(*info->collider, object.getWorldTransform());
        return;
    }
    if (!info->body) return;
    const btCompoundShape& compound = *info->body->compound_;
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        visit(*info->body->children_[i], object.getWorldTransform() * compound.getChildTransform(i));
}

// Must run before a query touches the broadphase, which picks candidates by their bounds. The flag
// lets repeated queries skip the bounds update, so code that moves or resizes an object has to
// reset it.
void Physics3DWorld::PrepareQuery() {
    SyncForQuery();
    if (aabbsFresh_) return;
    world_->updateAabbs();
    aabbsFresh_ = true;
}

bool Physics3DWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit,
                             float maxDistance, unsigned layerMask, QueryTriggers triggers) {
    glm::vec3 unit;
    float length;
    if (!CastLine(origin, direction, maxDistance, unit, length)) return false;
    // Radius 0 selects the ray test in CastNearest.
    return CastNearest(origin, unit, length, 0, layerMask, triggers, hit);
}

bool Physics3DWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                RaycastHit* hit, float maxDistance, unsigned layerMask,
                                QueryTriggers triggers) {
    glm::vec3 unit;
    float length;
    if (!CastLine(origin, direction, maxDistance, unit, length)) return false;
    // Zero is refused here because CastNearest would take it for a plain ray.
    if (!(radius > 0) || !std::isfinite(radius)) {
        Log::Warning("Sphere cast radius must be positive; nothing is hit");
        return false;
    }
    return CastNearest(origin, unit, length, radius, layerMask, triggers, hit);
}

// Finds the nearest hit in stages: the broadphase picks objects whose bounds the widened ray
// crosses, their colliders are filtered and tested one by one, and keep holds on to the smallest
// fraction. The direction must have length 1, or the distances come out wrong.
bool Physics3DWorld::CastNearest(const glm::vec3& origin, const glm::vec3& unit, float length, float radius,
                                 unsigned layerMask, QueryTriggers triggers, RaycastHit* hit) {
    PrepareQuery();
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    btSphereShape sphere(radius);

    struct Cast : btBroadphaseRayCallback {
        std::function<void(btCollisionObject&)> test;
        bool process(const btBroadphaseProxy* proxy) override {
            test(*static_cast<btCollisionObject*>(proxy->m_clientObject));
            // Candidates need not arrive in order of distance, so the search goes on after a hit.
            return true;
        }
    } cast;
    SetUpRay(cast, from, to);
    // Hit fractions run from 0 to 1, so the first hit beats this start value.
    float best = 2;
    RaycastHit found;
    auto keep = [&](Collider& c, const auto& result) {
        // On equal fractions the collider found first stays.
        if (!result.hasHit() || result.m_closestHitFraction >= best) return;
        best = result.m_closestHitFraction;
        found.point = ToGlm(result.m_hitPointWorld);
        found.normal = glm::normalize(ToGlm(result.m_hitNormalWorld));
        // A fraction of 0.25 on a cast of length 20 gives 5. For a sphere this is the way its
        // centre has travelled, not the distance to the contact point.
        found.distance = best * length;
        found.collider = &c;
        found.body = c.body_;
    };
    cast.test = [&](btCollisionObject& object) {
        ForEachCollider(object, [&](Collider& c, const btTransform& shapeWorld) {
            if (!c.IsInWorld() || !InMask(c.object().Layer(), layerMask)) return;
            if (c.trigger_ && triggers == QueryTriggers::Ignore) return;
            // A convex shape that overlaps the start is skipped, so a cast from inside a ball does
            // not hit that ball. The distance is measured from a sphere of the cast's radius, or
            // from a point for a ray, and is negative on overlap. Other shapes go straight to the
            // cast.
            if (c.shape_->isConvex()) {
                btGjkEpaSolver2::sResults overlap;
                if (btGjkEpaSolver2::SignedDistance(from, radius,
                                                    static_cast<const btConvexShape*>(c.shape_.get()),
                                                    shapeWorld, overlap) < 0)
                    return;  // the cast starts inside it
            }
            if (radius > 0) {
                btCollisionWorld::ClosestConvexResultCallback result(from, to);
                // The collider's own shape and transform are passed instead of the whole object's,
                // so a hit within a compound can be credited to this collider.
                btCollisionWorld::objectQuerySingle(&sphere, fromT, toT, &object, c.shape_.get(), shapeWorld,
                                                    result, 0);
                keep(c, result);
            } else {
                btCollisionWorld::ClosestRayResultCallback result(from, to);
                btCollisionWorld::rayTestSingle(fromT, toT, &object, c.shape_.get(), shapeWorld, result);
                keep(c, result);
            }
        });
    };
    // Widens the broadphase ray by the radius, so a sphere also finds bounds that its centre line
    // misses. For a ray it is zero.
    btVector3 extent(radius, radius, radius);
    broadphase_->rayTest(from, to, cast, -extent, extent);
    if (!found.collider) return false;
    if (hit) *hit = found;
    return true;
}

// Picks candidate objects by bounds, then lets contactPairTest compare each with a temporary probe
// sphere that is not added to the world. The result holds a collider once at most, and is empty
// for bad input.
std::vector<Collider*> Physics3DWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                     unsigned layerMask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    if (!IsFinite(center) || !(radius > 0) || !std::isfinite(radius)) {
        Log::Warning(
            "Sphere overlap with a non-finite centre or a radius that is not positive; nothing overlaps");
        return out;
    }
    PrepareQuery();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));

    struct Candidates : btBroadphaseAabbCallback {
        std::vector<btCollisionObject*> objects;
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } candidates;
    btVector3 extent(radius, radius, radius);
    broadphase_->aabbTest(ToBt(center) - extent, ToBt(center) + extent, candidates);

    struct Touches : btCollisionWorld::ContactResultCallback {
        std::vector<Collider*>* out = nullptr;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Bullet can also report points with a gap between the shapes; only a negative
            // distance, real penetration, counts as overlap.
            if (point.getDistance() >= 0) return 0;
            Collider* c = LeafCollider(a);
            // The probe may be on either side of the pair, so the other side is tried when the
            // first has no collider.
            if (!c) c = LeafCollider(b);
            // One collider can produce several contact points, so it is added only if not yet
            // listed.
            if (c && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
            return 0;
        }
    } touches;
    std::vector<Collider*> touched;
    touches.out = &touched;
    for (btCollisionObject* object : candidates.objects) world_->contactPairTest(&probe, object, touches);
    for (Collider* c : touched) {
        // Checked per collider, as one touched body can hold several.
        if (!c->IsInWorld() || !InMask(c->object().Layer(), layerMask)) continue;
        if (c->trigger_ && triggers == QueryTriggers::Ignore) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace engine
