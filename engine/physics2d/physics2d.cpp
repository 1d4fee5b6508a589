/*
 * Answers point, circle and ray queries against the Box2D world and edits the shared gravity and
 * layer matrix. A query checks its numbers, fetches the world with transforms applied, and hands
 * Box2D a collector that filters fixtures through Accepts. Overlaps fill the caller's span with
 * distinct colliders, while rays gather hits that Cast sorts by distance. Settings need no world:
 * they live in one process-wide object. Bad input logs an error, then gives an empty result or
 * leaves the settings as they were.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/physics2d/box2d_glue.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_settings.h"
#include "engine/physics2d/physics2d_world.h"

namespace engine {
namespace {

bool ValidLayer(int layer) {
    return layer >= 0 && layer < Physics2DSettings::kLayerCount;
}

// The world brought up to date with the transforms, or null when there is none.
Physics2DWorld* QueryWorld() {
    Physics2DWorld* world = Physics2DWorld::Find();
    if (world) world->SyncTransforms();
    return world;
}

bool Accepts(const b2Fixture* fixture, int layerMask, bool hitTriggers) {
    const Collider2D* c = ColliderOf(fixture);
    if (!c || !c->IsInWorld() || (fixture->IsSensor() && !hitTriggers)) return false;
    // The unsigned cast turns the all-layers value -1 into 32 set bits and keeps the shift from
    // dragging in a sign. Mask 5 has bits 0 and 2 set, so layer 2 gives 5 >> 2 = 1 and passes,
    // while layer 1 gives 2, whose low bit is 0.
    return (static_cast<std::uint32_t>(layerMask) >> Physics2DWorld::CheckedLayer(*c)) & 1u;
}

// Collects distinct colliders whose fixtures pass a test, up to the buffer's size.
class OverlapCollector : public b2QueryCallback {
public:
    template <class Test>
    OverlapCollector(std::span<Collider2D*> results, int layerMask, bool hitTriggers, Test test)
        : results_(results), layerMask_(layerMask), hitTriggers_(hitTriggers), test_(std::move(test)) {}

    bool ReportFixture(b2Fixture* fixture) override {
        // Returning true tells Box2D to go on with the next fixture.
        if (!Accepts(fixture, layerMask_, hitTriggers_) || !test_(*fixture)) return true;
        Collider2D* c = ColliderOf(fixture);
        auto stored = results_.first(count_);
        // A collider made of several fixtures is reported once per fixture, so the filled part is
        // searched first. The write comes before the check for room, so the span must not be
        // empty; both callers return early in that case.
        if (std::find(stored.begin(), stored.end(), c) == stored.end()) results_[count_++] = c;
        // False ends the query once the buffer is full.
        return count_ < results_.size();
    }
    int Count() const { return static_cast<int>(count_); }

private:
    std::span<Collider2D*> results_;
    size_t count_ = 0;
    int layerMask_;
    bool hitTriggers_;
    // The tests passed in capture locals of the calling query by reference, so a collector must
    // not outlive that call.
    std::function<bool(const b2Fixture&)> test_;
};

class RayCollector : public b2RayCastCallback {
public:
    RayCollector(int layerMask, bool hitTriggers, bool nearestOnly, float length)
        : layerMask_(layerMask), hitTriggers_(hitTriggers), nearestOnly_(nearestOnly), length_(length) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Accepts(fixture, layerMask_, hitTriggers_)) return -1;  // look past it
        // Box2D gives the hit as a fraction of the ray: 0.25 on a ray of length 40 is a distance
        // of 10. This holds only while length_ matches the ray actually cast.
        RaycastHit2D hit{ColliderOf(fixture), ToGlm(point), ToGlm(normal), fraction * length_};
        if (nearestOnly_) {
            // Box2D reports fixtures in no order of distance, but returning the fraction shortens
            // the ray, so a later hit can replace the stored one without a comparison.
            hits.assign(1, hit);
            return fraction;  // only nearer hits from here on
        }
        // A collider made of several fixtures is reported once, at its nearest hit.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
        // Keeps the ray at full length, so colliders further along are still reported.
        return 1;
    }
    std::vector<RaycastHit2D> hits;

private:
    int layerMask_;
    bool hitTriggers_;
    bool nearestOnly_;
    float length_;
};

std::vector<RaycastHit2D> Cast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                               int layerMask, bool hitTriggers, bool nearestOnly) {
    // A non-finite component makes the length non-finite, so one check covers the whole direction.
    // The negated distance test also refuses NaN.
    float length = glm::length(direction);
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(length) || length < 1e-6f ||
        !(distance > 0)) {
        Log::Error("Physics2D ray cast: origin must be finite, direction non-zero and distance positive");
        return {};
    }
    Physics2DWorld* world = QueryWorld();
    if (!world) return {};
    // An infinite distance passes the check above and is cut here, which keeps the end point
    // finite. The collector must get the cut value, since it scales fractions by it.
    distance = std::min(distance, Physics2D::kUnlimited);
    RayCollector collector(layerMask, hitTriggers, nearestOnly, distance);
    // Dividing by the length makes distance independent of how long direction is: from (1,2) along
    // (0,5) with distance 10, the ray ends at (1,12).
    world->Box2D().RayCast(&collector, ToB2(origin), ToB2(origin + direction / length * distance));
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    // hits is a member of a local object, so without the move it would be copied.
    return std::move(collector.hits);
}

}  // namespace

Physics2DSettings& Physics2DSettings::Get() {
    // Built on first use, so it does not depend on the order in which other globals are
    // initialised.
    static Physics2DSettings settings;
    return settings;
}

glm::vec2 Physics2D::Gravity() {
    return Physics2DSettings::Get().gravity;
}

void Physics2D::SetGravity(const glm::vec2& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Error("Physics2D: gravity must be finite; it stays as it was");
        return;
    }
    Physics2DSettings::Get().gravity = gravity;
}

bool Physics2D::LayersCollide(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("Physics2D: layers are 0..31, got " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return false;
    }
    // Reading one row is enough because SetLayersCollide writes both. A refused layer answers
    // false above, which keeps the index and the shift in range.
    return (Physics2DSettings::Get().collisionMasks[layerA] >> layerB) & 1u;
}

void Physics2D::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("Physics2D: layers are 0..31, got " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return;
    }
    Physics2DSettings& s = Physics2DSettings::Get();
    // Writes the pair in both rows so the matrix stays symmetric: for layers 3 and 5, row 3
    // changes bit 5 and row 5 changes bit 3. The unsigned 1 lets the shift reach bit 31.
    auto set = [&](int a, int b) {
        if (collide)
            s.collisionMasks[a] |= 1u << b;
        else
            s.collisionMasks[a] &= ~(1u << b);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Goes up even when the bits already had this value.
    ++s.matrixVersion;
}

void Physics2D::ResetSettings() {
    Physics2DSettings& s = Physics2DSettings::Get();
    s.gravity = Physics2DSettings::kDefaultGravity;
    s.collisionMasks.fill(0xffffffffu);
    ++s.matrixVersion;
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, int layerMask, bool hitTriggers) {
    Collider2D* found = nullptr;
    // A buffer of one ends the query at the first match. When several colliders overlap the point,
    // Box2D's visiting order decides which one is returned, not nearness.
    return OverlapPoint(point, std::span(&found, 1), layerMask, hitTriggers) ? found : nullptr;
}

int Physics2D::OverlapPoint(const glm::vec2& point, std::span<Collider2D*> results, int layerMask,
                            bool hitTriggers) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        Log::Error("Physics2D overlap point: the point must be finite");
        return 0;
    }
    Physics2DWorld* world = QueryWorld();
    if (!world || results.empty()) return 0;
    b2Vec2 p = ToB2(point);
    // Edge and chain shapes have no inside for TestPoint to find, so a point query does not report
    // them.
    OverlapCollector collector(results, layerMask, hitTriggers,
                               [&](const b2Fixture& f) { return f.TestPoint(p); });
    // The small box only picks candidates from Box2D's tree; TestPoint makes the exact decision.
    b2AABB box{p - b2Vec2(1e-4f, 1e-4f), p + b2Vec2(1e-4f, 1e-4f)};
    world->Box2D().QueryAABB(&collector, box);
    return collector.Count();
}

Collider2D* Physics2D::OverlapCircle(const glm::vec2& center, float radius, int layerMask, bool hitTriggers) {
    Collider2D* found = nullptr;
    return OverlapCircle(center, radius, std::span(&found, 1), layerMask, hitTriggers) ? found : nullptr;
}

int Physics2D::OverlapCircle(const glm::vec2& center, float radius, std::span<Collider2D*> results,
                             int layerMask, bool hitTriggers) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !(radius > 0) || !std::isfinite(radius)) {
        Log::Error("Physics2D overlap circle: centre must be finite and radius positive");
        return 0;
    }
    Physics2DWorld* world = QueryWorld();
    if (!world || results.empty()) return 0;
    b2CircleShape circle;
    // The centre is stored in the shape itself in world coordinates, which is why it is tested
    // with an identity transform.
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    OverlapCollector collector(results, layerMask, hitTriggers, [&](const b2Fixture& f) {
        // A chain shape has one child per edge, and b2TestOverlap compares one child at a time.
        // One overlapping child is enough.
        for (int32 child = 0; child < f.GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, f.GetShape(), child, identity, f.GetBody()->GetTransform()))
                return true;
        return false;
    });
    // The box is wider than the circle at its corners: with radius 1 at the origin it reaches
    // (1,1), about 1.41 away. The overlap test above rejects such candidates.
    b2AABB box{circle.m_p - b2Vec2(radius, radius), circle.m_p + b2Vec2(radius, radius)};
    world->Box2D().QueryAABB(&collector, box);
    return collector.Count();
}

std::optional<RaycastHit2D> Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                               float distance, int layerMask, bool hitTriggers) {
    std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask, hitTriggers, true);
    // A miss, refused input and the absence of a world all end up here as no hit; refused input
    // has also been logged. Otherwise the list holds exactly one entry.
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance, int layerMask, bool hitTriggers) {
    return Cast(origin, direction, distance, layerMask, hitTriggers, false);
}

}  // namespace engine
