/*
 * Simulates a hanging net and turns it into a mesh. Restart lays the points out in world space,
 * builds the links and writes a first mesh; after that OnLateUpdate hands the frame's time to
 * Simulate, which splits it into steps. A step moves the pinned row with the transform, advances
 * the free points, then alternates between restoring link lengths and pushing points out of
 * colliders. points_ and previous_ share one row-by-row indexing, which links_ refers to, and
 * restLengths_ runs parallel to links_.
 */
#include "engine/render/cloth/cloth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/cloth/cloth_sphere_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Fixing one link disturbs its neighbours and the collider pushes, so a step repeats both this
// many times to settle towards agreement.
constexpr int kSolverIterations = 6;
constexpr int kMaxGridSide = 64;

glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p, float& t) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment of no length yields t 0 and the point a, which is how a lone sphere passes through
    // the capsule code.
    t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

}  // namespace

void Cloth::SetShape(const Shape& shape) {
    Shape s = shape;
    auto clampInt = [this](int& v, const char* what) {
        // The lower bound of 2 keeps the divisors rows - 1 and columns - 1 in RestPoint above
        // zero.
        int c = std::clamp(v, 2, kMaxGridSide);
        if (c != v)
            Log::Warning("Cloth on '" + object().Name() + "': " + what + " clamped to " + std::to_string(c));
        v = c;
    };
    auto clampPositive = [this](float& v, const char* what) {
        // NaN fails the comparison too, so it is replaced along with zero, negative and infinite
        // values.
        if (v > 0 && std::isfinite(v)) return;
        Log::Warning("Cloth on '" + object().Name() + "': " + what + " must be positive, 0.01 used");
        v = 0.01f;
    };
    clampInt(s.columns, "columns");
    clampInt(s.rows, "rows");
    clampPositive(s.topWidth, "top width");
    clampPositive(s.bottomWidth, "bottom width");
    clampPositive(s.height, "height");
    clampPositive(s.linkWidth, "link width");
    shape_ = s;
}

void Cloth::SetDamping(float damping) {
    damping_ = std::clamp(damping, 0.0f, 1.0f);
}

void Cloth::SetShapeStiffness(float stiffness) {
    shapeStiffness_ = std::clamp(stiffness, 0.0f, 1.0f);
}

// Width is interpolated from top to bottom. With the default shape, row 4, column 0 has v 1 and u
// 0, so it lies at (-0.45, -1.1, 0).
glm::vec3 Cloth::RestPoint(int row, int column) const {
    float v = static_cast<float>(row) / static_cast<float>(shape_.rows - 1);
    float u = static_cast<float>(column) / static_cast<float>(shape_.columns - 1);
    float width = shape_.topWidth + (shape_.bottomWidth - shape_.topWidth) * v;
    return {(u - 0.5f) * width, -v * shape_.height, 0.0f};
}

void Cloth::OnEnable() {
    Restart();
}

void Cloth::Restart() {
    glm::mat4 m = transform().LocalToWorldMatrix();
    points_.clear();
    for (int r = 0; r < shape_.rows; ++r)
        for (int c = 0; c < shape_.columns; ++c) points_.push_back(Apply(m, RestPoint(r, c)));
    // Equal current and previous positions mean the net starts without velocity.
    previous_ = points_;
    lastMatrix_ = m;
    clearMotion_ = false;
    // Has to come before WriteMesh, which reads the link list and the drawn count.
    BuildLinks();
    WriteMesh();
}

void Cloth::BuildLinks() {
    links_.clear();
    // Drawn: the diamonds of a net and its bottom edge.
    for (int r = 0; r + 1 < shape_.rows; ++r)
        for (int c = 0; c + 1 < shape_.columns; ++c) {
            links_.emplace_back(PointIndex(r, c), PointIndex(r + 1, c + 1));
            links_.emplace_back(PointIndex(r, c + 1), PointIndex(r + 1, c));
        }
    for (int c = 0; c + 1 < shape_.columns; ++c)
        links_.emplace_back(PointIndex(shape_.rows - 1, c), PointIndex(shape_.rows - 1, c + 1));
    // Taken between the two groups, so this count is also the index where the undrawn links begin.
    // The default 7 by 5 grid has 48 diagonals and 6 bottom links, hence 54.
    drawnLinks_ = links_.size();
    // Structural, so the net keeps its shape.
    for (int r = 0; r + 1 < shape_.rows; ++r)
        for (int c = 0; c < shape_.columns; ++c) links_.emplace_back(PointIndex(r, c), PointIndex(r + 1, c));
    // Row 0 is left out because both ends would be pinned, and the last row because its links were
    // added with the drawn ones.
    for (int r = 1; r + 1 < shape_.rows; ++r)
        for (int c = 0; c + 1 < shape_.columns; ++c)
            links_.emplace_back(PointIndex(r, c), PointIndex(r, c + 1));

    restLengths_.clear();
    for (auto [a, b] : links_) {
        // Reverses PointIndex: with 7 columns, index 16 is row 2, column 2.
        int ra = static_cast<int>(a) / shape_.columns, ca = static_cast<int>(a) % shape_.columns;
        int rb = static_cast<int>(b) / shape_.columns, cb = static_cast<int>(b) % shape_.columns;
        restLengths_.push_back(glm::length(RestPoint(ra, ca) - RestPoint(rb, cb)));
    }
}

void Cloth::OnLateUpdate() {
    // Time beyond four steps, 1/15 s, is dropped, so after a long hitch the net runs slow for a
    // frame and the work stays bounded.
    Simulate(std::min(Time::DeltaTime(), kStepSeconds * kMaxStepsPerFrame));
}

void Cloth::Simulate(float seconds) {
    if (points_.empty()) return;
    if (seconds > 0) {
        // Rounding up keeps dt within kStepSeconds: 0.02 s becomes two steps of 0.01 s. The small
        // slack stops rounding noise around 1/60 s from adding a second step.
        int steps = static_cast<int>(std::ceil(seconds / kStepSeconds - 1e-4f));
        // The slack can bring a minute time down to zero steps, which would divide by zero below.
        steps = std::max(steps, 1);
        float dt = seconds / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) Step(dt);
    }
    // Runs even when no time has passed: the vertices are local, so they must be recomputed if the
    // object moved around its world-space points.
    WriteMesh();
}

void Cloth::Step(float dt) {
    // Goes first because the pull towards the rest shape below reads lastMatrix_ as the current
    // pose.
    FollowTransform();
    float keep = 1.0f - damping_;
    glm::vec3 pull = gravity_ * dt * dt;
    for (int r = 1; r < shape_.rows; ++r)
        for (int c = 0; c < shape_.columns; ++c) {
            std::size_t i = PointIndex(r, c);
            glm::vec3 p = points_[i];
            // Velocity is not stored; it is the distance covered since the previous step, less
            // damping.
            glm::vec3 next = p + (p - previous_[i]) * keep + pull;
            points_[i] = next + (Apply(lastMatrix_, RestPoint(r, c)) - next) * shapeStiffness_;
            // Keeps the position from before the step, so corrections by stiffness, links and
            // colliders feed into the next step's velocity.
            previous_[i] = p;
        }
    for (int i = 0; i < kSolverIterations; ++i) {
        SolveLinks();
        PushOutOfColliders();
    }
}

void Cloth::FollowTransform() {
    glm::mat4 m = transform().LocalToWorldMatrix();
    if (clearMotion_) {
        // Carries points from the old pose to the new one. Moving previous_ as well keeps the jump
        // itself out of the velocity.
        glm::mat4 delta = m * glm::inverse(lastMatrix_);
        for (std::size_t i = 0; i < points_.size(); ++i) {
            points_[i] = Apply(delta, points_[i]);
            previous_[i] = Apply(delta, previous_[i]);
        }
        clearMotion_ = false;
    }
    for (int c = 0; c < shape_.columns; ++c) {
        glm::vec3 p = Apply(m, RestPoint(0, c));
        points_[PointIndex(0, c)] = p;
        previous_[PointIndex(0, c)] = p;
    }
    lastMatrix_ = m;
}

void Cloth::SolveLinks() {
    // Row 0 comes first in the list, so indices below the column count are the pinned points.
    std::size_t pinned = static_cast<std::size_t>(shape_.columns);
    for (std::size_t k = 0; k < links_.size(); ++k) {
        auto [a, b] = links_[k];
        glm::vec3 d = points_[b] - points_[a];
        float len = glm::length(d);
        if (len < 1e-6f) continue;
        // A link of length 1.2 with rest length 1.0 gives a correction of 0.2: two free ends move
        // 0.1 each, while a free end beside a pinned one takes all of it.
        glm::vec3 fix = d * ((len - restLengths_[k]) / len);
        bool aFree = a >= pinned, bFree = b >= pinned;
        if (aFree && bFree) {
            points_[a] += fix * 0.5f;
            points_[b] -= fix * 0.5f;
        } else if (aFree) {
            points_[a] += fix;
        } else if (bFree) {
            points_[b] -= fix;
        }
    }
}

void Cloth::PushOutOfColliders() {
    for (const ClothSphereColliderPair& pair : colliders_) {
        ClothSphereCollider* first = pair.first.get();
        // Without a usable first sphere the whole pair is skipped; without a second, the pair
        // shrinks to one sphere.
        if (!first || !first->IsActiveAndEnabled()) continue;
        ClothSphereCollider* second = pair.second.get();
        if (second && !second->IsActiveAndEnabled()) second = nullptr;
        glm::vec3 a = first->WorldCenter();
        float ra = first->WorldRadius();
        glm::vec3 b = second ? second->WorldCenter() : a;
        float rb = second ? second->WorldRadius() : ra;
        for (std::size_t i = static_cast<std::size_t>(shape_.columns); i < points_.size(); ++i) {
            float t = 0;
            glm::vec3 centre = ClosestOnSegment(a, b, points_[i], t);
            // The radius tapers along the capsule: radii 0.5 and 0.3 at t 0.5 with margin 0.02
            // give 0.42.
            float r = ra + (rb - ra) * t + margin_;
            glm::vec3 d = points_[i] - centre;
            float len = glm::length(d);
            if (len >= r) continue;
            // A point dead on the centre is pushed straight down, the way a falling ball would.
            glm::vec3 dir = len > 1e-6f ? d / len : glm::vec3(0, -1, 0);
            points_[i] = centre + dir * r;
        }
    }
}

void Cloth::WriteMesh() {
    MeshFilter* filter = object().GetComponent<MeshFilter>();
    if (!filter || points_.empty()) return;
    std::shared_ptr<Mesh> mesh = filter->SharedMesh();
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->name = object().Name() + " (cloth)";
        filter->SetMesh(mesh);
    }
    glm::mat4 toLocal = transform().WorldToLocalMatrix();
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;
    vertices.reserve(drawnLinks_ * 4);
    indices.reserve(drawnLinks_ * 6);
    float half = shape_.linkWidth * 0.5f;
    for (std::size_t k = 0; k < drawnLinks_; ++k) {
        glm::vec3 a = Apply(toLocal, points_[links_[k].first]);
        glm::vec3 b = Apply(toLocal, points_[links_[k].second]);
        glm::vec2 d(b.x - a.x, b.y - a.y);
        float len = glm::length(d);
        // The quad is widened in the local xy plane, at right angles to the link. A link running
        // straight along z has no direction there, so x is used.
        glm::vec2 n = len > 1e-6f ? glm::vec2(-d.y, d.x) / len * half : glm::vec2(half, 0);
        // The ends reach half a width past the points, so neighbouring links overlap at the knots.
        glm::vec2 e = len > 1e-6f ? d / len * half : glm::vec2(0);
        auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({a.x - e.x + n.x, a.y - e.y + n.y, a.z});
        vertices.push_back({a.x - e.x - n.x, a.y - e.y - n.y, a.z});
        vertices.push_back({b.x + e.x - n.x, b.y + e.y - n.y, b.z});
        vertices.push_back({b.x + e.x + n.x, b.y + e.y + n.y, b.z});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Sized before the vertices are moved into the mesh, after which their count can no longer be
    // relied on.
    normals.assign(vertices.size(), glm::vec3(0, 0, -1));
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
}

}  // namespace engine
