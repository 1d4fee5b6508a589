#include "games/tintroll/scene/art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"

namespace tintroll::art {

namespace {

constexpr float kSlabSide = 1.0f;
constexpr float kSlabRadius = 0.16f;
constexpr float kSlabDepth = 0.12f;
constexpr int kCornerSteps = 6;

std::vector<glm::vec2> RoundedOutline(float side, float radius) {
    std::vector<glm::vec2> outline;
    const float inner = side / 2 - radius;
    const glm::vec2 centres[] = {{inner, inner}, {-inner, inner}, {-inner, -inner}, {inner, -inner}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kCornerSteps; ++i) {
            const float a = (static_cast<float>(corner) + static_cast<float>(i) / kCornerSteps) * 1.5707963f;
            outline.push_back(centres[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    return outline;
}

engine::Mesh MakeSlab() {
    const std::vector<glm::vec2> outline = RoundedOutline(kSlabSide, kSlabRadius);
    const auto n = static_cast<std::uint32_t>(outline.size());
    std::vector<glm::vec3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    // The top: a fan round its centre, wound to face up in this left-handed world.
    vertices.push_back({0, 0, 0});
    normals.push_back({0, 1, 0});
    for (const glm::vec2& p : outline) {
        vertices.push_back({p.x, 0, p.y});
        normals.push_back({0, 1, 0});
    }
    for (std::uint32_t i = 0; i < n; ++i) triangles.insert(triangles.end(), {0, 1 + (i + 1) % n, 1 + i});
    // The sides.
    for (std::uint32_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
        const glm::vec2 mid = glm::normalize(a + b);
        const glm::vec3 normal(mid.x, 0, mid.y);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {{a.x, 0, a.y}, {b.x, 0, b.y}, {b.x, -kSlabDepth, b.y}, {a.x, -kSlabDepth, a.y}});
        normals.insert(normals.end(), {normal, normal, normal, normal});
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    engine::Mesh mesh;
    mesh.name = "TintrollTile";
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
    return mesh;
}

engine::Mesh MakeBlock() {
    engine::Mesh cube = engine::Mesh::Cube(1);
    std::vector<glm::vec3> vertices = cube.Vertices();
    for (glm::vec3& v : vertices) v.y += 0.5f;
    cube.SetVertices(std::move(vertices));
    cube.RecalculateBounds();
    return cube;
}

engine::Mesh MakeGem() {
    const std::vector<glm::vec3> corners = {{0, 0.5f, 0}, {0.3f, 0, 0}, {0, 0, 0.3f}, {-0.3f, 0, 0}, {0, 0, -0.3f}, {0, -0.5f, 0}};
    const std::uint32_t faces[8][3] = {{0, 2, 1}, {0, 3, 2}, {0, 4, 3}, {0, 1, 4}, {5, 1, 2}, {5, 2, 3}, {5, 3, 4}, {5, 4, 1}};
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (const auto& f : faces)
        for (std::uint32_t i : f) {
            triangles.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(corners[i]);
        }
    engine::Mesh mesh;
    mesh.name = "TintrollGem";
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

// A tube from the head at the origin back along +z, its radius easing off towards the tail, closed
// at both ends by its own rings. Blend shape 0 at 100 draws it together to kWormCompact.
engine::Mesh MakeWormBody() {
    constexpr int kRings = 14, kSides = 12;
    constexpr float kRadius = 0.3f;
    std::vector<glm::vec3> vertices, deltas;
    std::vector<std::uint32_t> triangles;
    for (int r = 0; r <= kRings; ++r) {
        const float t = static_cast<float>(r) / kRings;
        const float z = t * kWormLength;
        // Round at the head, thinning to two thirds at the tail, closed at both ends.
        const float ends = std::sqrt(std::max(0.0f, 1 - std::pow(2 * t - 1, 8.0f)));
        const float radius = kRadius * (1 - 0.35f * t) * ends;
        for (int k = 0; k < kSides; ++k) {
            const float a = static_cast<float>(k) / kSides * 6.2831853f;
            vertices.push_back({radius * std::cos(a), kRadius + radius * std::sin(a), z});
            deltas.push_back({0, 0, z * (kWormCompact / kWormLength - 1)});
        }
    }
    for (int r = 0; r < kRings; ++r)
        for (int k = 0; k < kSides; ++k) {
            const auto a = static_cast<std::uint32_t>(r * kSides + k);
            const auto b = static_cast<std::uint32_t>(r * kSides + (k + 1) % kSides);
            triangles.insert(triangles.end(), {a, b, a + kSides, b, b + kSides, a + kSides});
        }
    engine::Mesh mesh;
    mesh.name = "TintrollWorm";
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    mesh.AddBlendShape({"together", std::move(deltas), {}});
    mesh.RecalculateBounds();
    return mesh;
}

// A flat ring round a tile's centre, just above its face; blend shape 0 at 100 spreads it out
// to the tile's edge.
engine::Mesh MakeWaveRing() {
    constexpr int kSides = 32;
    constexpr float kInner = 0.26f, kOuter = 0.34f, kSpread = 0.14f;
    std::vector<glm::vec3> vertices, normals, deltas;
    std::vector<std::uint32_t> triangles;
    for (int k = 0; k < kSides; ++k) {
        const float a = static_cast<float>(k) / kSides * 6.2831853f;
        const glm::vec3 dir(std::cos(a), 0, std::sin(a));
        vertices.insert(vertices.end(), {dir * kInner + glm::vec3(0, 0.02f, 0), dir * kOuter + glm::vec3(0, 0.02f, 0)});
        normals.insert(normals.end(), {{0, 1, 0}, {0, 1, 0}});
        deltas.insert(deltas.end(), {dir * kSpread, dir * kSpread});
    }
    for (int k = 0; k < kSides; ++k) {
        const auto i = static_cast<std::uint32_t>(2 * k), j = static_cast<std::uint32_t>(2 * ((k + 1) % kSides));
        triangles.insert(triangles.end(), {i, j + 1, i + 1, i, j, j + 1});
    }
    engine::Mesh mesh;
    mesh.name = "TintrollWave";
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTriangles(std::move(triangles));
    mesh.AddBlendShape({"spread", std::move(deltas), {}});
    mesh.RecalculateBounds();
    return mesh;
}

engine::MinMaxGradient FadeOut() {
    return engine::MinMaxGradient::FromGradient(
        engine::Gradient::FromTo(engine::Color::White(), engine::Color::White().WithAlpha(0)));
}

}  // namespace

const std::shared_ptr<engine::Mesh>& TileSlab() {
    static const auto mesh = std::make_shared<engine::Mesh>(MakeSlab());
    return mesh;
}

const std::shared_ptr<engine::Mesh>& Block() {
    static const auto mesh = std::make_shared<engine::Mesh>(MakeBlock());
    return mesh;
}

const std::shared_ptr<engine::Mesh>& Ball() {
    static const auto mesh = std::make_shared<engine::Mesh>(engine::Mesh::Sphere(1, 24));
    return mesh;
}

const std::shared_ptr<engine::Mesh>& WormBody() {
    static const auto mesh = std::make_shared<engine::Mesh>(MakeWormBody());
    return mesh;
}

const std::shared_ptr<engine::Mesh>& WaveRing() {
    static const auto mesh = std::make_shared<engine::Mesh>(MakeWaveRing());
    return mesh;
}

const std::shared_ptr<engine::Mesh>& Gem() {
    static const auto mesh = std::make_shared<engine::Mesh>(MakeGem());
    return mesh;
}

std::shared_ptr<engine::Sprite> SoftDot() {
    static const std::shared_ptr<engine::Sprite> dot = [] {
        auto sprite = engine::Sprite::Circle(1);
        sprite->SetSoftness(0.3f);
        return sprite;
    }();
    return dot;
}

// Particles that drift up and fade: a burst (count > 0) or, with a rate, a stream while playing.
engine::ParticleSystem* AddParticles(engine::Object* o, int burst, float rate, float size, float speed, float lifetime) {
    auto* p = o->AddComponent<engine::ParticleSystem>();
    engine::ParticleMain& m = p->Main();
    m.looping = rate > 0;
    m.duration = rate > 0 ? 1.0f : 0.1f;
    m.playOnEnable = burst > 0;
    m.startLifetime = lifetime;
    m.startSpeed = speed;
    m.startSize = size;
    m.gravityModifier = -0.05f;
    m.simulationSpace = engine::ParticleSimulationSpace::World;
    p->Emission().rateOverTime = rate;
    if (burst > 0) p->Emission().bursts = {{0, burst}};
    p->ColorOverLifetime().enabled = true;
    p->ColorOverLifetime().color = FadeOut();
    p->SetSprite(SoftDot());
    return p;
}


void AddConfetti(engine::Object* o) {
    engine::ParticleSystem* p = AddParticles(o, 90, 0, 0.35f, 9, 2.4f);
    engine::ParticleMain& m = p->Main();
    m.gravityModifier = 0.6f;
    m.startColor = engine::MinMaxGradient::Between(engine::Color::FromHex(0xFFD166), engine::Color::FromHex(0x4CC9F0));
    p->Shape().radius = 4;
}

}  // namespace tintroll::art
