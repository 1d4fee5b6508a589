#include "games/ballvornel/content/shape_catalogue.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "games/ballvornel/content/material_bank.h"
#include "games/ballvornel/content/shape_mesh.h"
#include "games/ballvornel/gems/crystal.h"
#include "games/ballvornel/gems/goal.h"
#include "games/ballvornel/stage/markers.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {

namespace {

constexpr float kPi = 3.14159265f;

struct Kind {
    std::string name;
    ShapeDesign design;
    std::vector<glm::vec2> gems;  // x, z on the surface
};

glm::vec2 Polar(float degrees, float radius) {
    float a = degrees * engine::kDeg2Rad;
    return {radius * std::cos(a), radius * std::sin(a)};
}

std::function<bool(float, float)> HoleAt(glm::vec2 centre, float radius) {
    return [centre, radius](float x, float z) { return glm::length(glm::vec2(x, z) - centre) < radius; };
}

float Angle(float x, float z) {
    float a = std::atan2(z, x) * engine::kRad2Deg;
    return a < 0 ? a + 360 : a;
}

float Radius(float x, float z) {
    return std::sqrt(x * x + z * z);
}

ShapeDesign Round(float radius, float rim, glm::vec2 hole, float holeRadius = 0.75f) {
    ShapeDesign d;
    d.radius = radius;
    d.rimHeight = rim;
    d.inside = [radius](float x, float z) { return Radius(x, z) < radius; };
    d.hole = HoleAt(hole, holeRadius);
    return d;
}

ShapeDesign Square(float half, float rim, glm::vec2 hole,
                   std::function<bool(float, float)> inside = nullptr) {
    ShapeDesign d;
    d.grid = GridKind::Square;
    d.radius = half;
    d.rings = static_cast<int>(std::round(half / 0.3f));
    d.rimHeight = rim;
    d.inside =
        inside ? inside : [half](float x, float z) { return std::abs(x) < half && std::abs(z) < half; };
    d.hole = HoleAt(hole, 0.7f);
    return d;
}

std::vector<Kind> MakeKinds() {
    std::vector<Kind> kinds;
    kinds.push_back({"Disc", Round(3.6f, 0.5f, Polar(90, 2.4f)), {Polar(200, 2.2f)}});
    kinds.push_back({"DiscOpen", Round(3.6f, 0, Polar(90, 2.4f)), {Polar(330, 2.3f)}});
    kinds.push_back({"Square", Square(3.3f, 0.5f, {1.8f, 1.8f}), {{-1.9f, 1.9f}, {1.9f, -1.9f}}});
    kinds.push_back({"SquareOpen", Square(3.3f, 0, {-1.8f, 1.8f}), {{1.9f, 1.9f}, {-1.9f, -1.9f}}});
    {
        ShapeDesign d = Round(4, 0.5f, Polar(90, 3.25f), 0.6f);
        d.inside = [](float x, float z) {
            float r = Radius(x, z), a = Angle(x, z);
            bool bridge = std::abs(a - 270) < 12 || std::abs(a - 0) < 9 || std::abs(a - 360) < 9;
            return r < 4 && (r < 1.3f || r > 2.6f || bridge);
        };
        kinds.push_back({"Ring", d, {Polar(180, 3.3f), Polar(20, 3.3f)}});
    }
    {
        ShapeDesign d = Round(3.8f, 0.4f, Polar(120, 2.6f));
        d.height = [](float x, float z) { return 0.06f * (x * x + z * z); };
        kinds.push_back({"Bowl", d, {Polar(300, 2.0f)}});
    }
    kinds.push_back({"Cross",
                     Square(3.6f, 0.5f, {0, 2.8f},
                            [](float x, float z) {
                                return std::abs(x) < 3.6f && std::abs(z) < 3.6f &&
                                       (std::abs(x) < 1.1f || std::abs(z) < 1.1f);
                            }),
                     {{2.8f, 0}, {-2.8f, 0}}});
    {
        ShapeDesign d = Round(4, 0, Polar(72, 2.7f), 0.7f);
        d.inside = [](float x, float z) {
            float a = Angle(x, z) * engine::kDeg2Rad;
            return Radius(x, z) < 1.9f + 1.8f * std::pow(std::max(0.0f, std::cos(2.5f * a)), 2.0f);
        };
        kinds.push_back({"Star", d, {Polar(0, 3.0f), Polar(144, 2.9f), Polar(216, 2.9f)}});
    }
    {
        ShapeDesign d = Round(3.8f, 0.5f, Polar(90, 2.6f));
        d.inside = [](float x, float z) {
            float a = Angle(x, z);
            float sector = std::fmod(a + 30, 60) - 30;
            return Radius(x, z) * std::cos(sector * engine::kDeg2Rad) < 3.3f;
        };
        d.wall = [](glm::vec2 a, glm::vec2 b) {
            glm::vec2 m = (a + b) * 0.5f;
            float r = glm::length(m);
            return std::abs(r - 1.7f) < 0.17f && m.y > -0.5f && std::abs(m.x) < 1.6f && m.y > 0.3f;
        };
        kinds.push_back({"Hexagon", d, {Polar(210, 2.4f), Polar(330, 2.4f)}});
    }
    {
        ShapeDesign d = Square(3.3f, 0.5f, {2.1f, 2.1f});
        d.wall = [](glm::vec2 a, glm::vec2 b) {
            glm::vec2 m = (a + b) * 0.5f;
            bool lower = std::abs(m.y - 0.9f) < 0.05f && m.x > -1.0f;  // a bar across the middle
            bool upper = std::abs(m.x + 0.6f) < 0.05f && m.y > 1.6f;   // a bar down from the top
            return lower || upper;
        };
        kinds.push_back({"Maze", d, {{-2.4f, 2.4f}, {2.4f, -2.4f}}});
    }
    kinds.push_back({"Bridge",
                     Square(3.6f, 0, {0, 3.0f},
                            [](float x, float z) {
                                bool pad = std::abs(x) < 1.3f && std::abs(z) < 1.3f;
                                bool strip = std::abs(x) < 0.7f && z > 0 && z < 3.6f;
                                return pad || strip;
                            }),
                     {{0, 1.9f}}});
    {
        ShapeDesign d = Round(4, 0.5f, Polar(0, 3.3f), 0.6f);
        d.sectors = 48;
        d.wall = [](glm::vec2 a, glm::vec2 b) {
            // Arcs at three radii, each open over a different quarter, make a channel that winds out.
            glm::vec2 m = (a + b) * 0.5f;
            float r = glm::length(m), ang = Angle(m.x, m.y);
            auto arc = [&](float radius, float open) {
                float off = std::abs(std::fmod(ang - open + 540, 360) - 180);
                return std::abs(r - radius) < 0.17f && off > 40;
            };
            return arc(1.67f, 180) || arc(2.67f, 30);
        };
        kinds.push_back({"Spiral", d, {Polar(90, 2.2f), Polar(270, 2.2f), Polar(180, 3.3f)}});
    }
    {
        ShapeDesign d = Round(4, 0.45f, Polar(90, 3.0f), 0.65f);
        d.inside = [](float x, float z) {
            float a = Angle(x, z) * engine::kDeg2Rad;
            return Radius(x, z) < 1.8f + 2.0f * std::pow(std::abs(std::cos(1.5f * a)), 1.5f);
        };
        kinds.push_back({"Petals", d, {Polar(210, 3.0f), Polar(330, 3.0f), Polar(30, 1.2f)}});
    }
    {
        ShapeDesign d = Round(3.8f, 0.5f, Polar(45, 2.7f));
        d.height = [](float x, float z) { return -0.04f * (x * x + z * z); };
        kinds.push_back({"Dome", d, {Polar(160, 2.5f), Polar(260, 2.5f)}});
    }
    return kinds;
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = MakeKinds();
    return kinds;
}

std::shared_ptr<engine::Mesh> ToMesh(const MeshData& data, const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    mesh->SetVertices(data.vertices);
    mesh->SetTriangles(data.indices);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

engine::Object* MeshChild(engine::Object* parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

std::shared_ptr<engine::Material> GemMaterial() {
    static auto material = [] {
        auto m = engine::Material::Create("Lit", "Crystal");
        m->SetColor(engine::Color::FromHex(0x7DF9FF));
        return m;
    }();
    return material;
}

engine::Object* BuildGem(engine::Object* parent) {
    static auto mesh = ToMesh(GemMesh(0.45f), "Gem");
    engine::Object* gem = engine::Object::Create("Crystal", parent);
    auto* trigger = gem->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.4f);
    trigger->SetTrigger(true);
    gem->AddComponent<Crystal>();
    engine::Object* body = MeshChild(gem, "Body", mesh, GemMaterial());
    body->transform().SetLocalEulerAngles({90, 0, 0});
    return gem;
}

// Shared corners, so the ball rolls across cell edges without catching on them.
MeshData Welded(const MeshData& mesh) {
    MeshData out;
    std::map<std::array<long, 3>, std::uint32_t> seen;
    std::vector<std::uint32_t> remap;
    for (const glm::vec3& v : mesh.vertices) {
        std::array<long, 3> key{std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
        auto [it, added] = seen.emplace(key, static_cast<std::uint32_t>(out.vertices.size()));
        if (added) out.vertices.push_back(v);
        remap.push_back(it->second);
    }
    for (std::uint32_t i : mesh.indices) out.indices.push_back(remap[i]);
    return out;
}

// Built once per kind; every instance shares the meshes.
struct KindMeshes {
    std::shared_ptr<engine::Mesh> top, sides, walls, goalFloor;
    MeshData collision;
    ShapeMeshes source;
};

const KindMeshes& MeshesOf(const Kind& kind) {
    static std::map<std::string, KindMeshes> built;
    auto found = built.find(kind.name);
    if (found != built.end()) return found->second;
    KindMeshes m;
    m.source = BuildShapeMeshes(kind.design);
    m.top = ToMesh(m.source.top, kind.name + "Top");
    m.sides = ToMesh(m.source.sides, kind.name + "Sides");
    m.walls = ToMesh(m.source.walls, kind.name + "Walls");
    m.goalFloor = ToMesh(m.source.goalFloor, kind.name + "GoalFloor");
    MeshData all = m.source.top;
    all.Append(m.source.sides);
    all.Append(m.source.walls);
    m.collision = Welded(all);
    return built.emplace(kind.name, std::move(m)).first->second;
}

engine::Object* BuildShape(const Kind& kind) {
    const KindMeshes& meshes = MeshesOf(kind);
    engine::Object* root = engine::Object::Create("Shape_" + kind.name);
    // No body: moved colliders without one follow their transform in each step and push what they
    // carry, which is what a tilting shape needs.
    root->AddComponent<StageShape>();
    engine::Object* container = engine::Object::Create("container", root);
    MeshChild(container, "Top", meshes.top, MaterialBank::Base("BaseGradientLow"));
    MeshChild(container, "Sides", meshes.sides, MaterialBank::Base("BaseFlat"));
    if (!meshes.source.walls.indices.empty())
        MeshChild(container, "Walls", meshes.walls, MaterialBank::Base("BaseFlatNoShadow"));
    engine::Object* solid = engine::Object::Create("Collision", container);
    solid->AddComponent<engine::MeshCollider>()->SetMesh(meshes.collision.vertices, meshes.collision.indices);

    engine::Object* goal = engine::Object::Create("Goal", container);
    goal->transform().SetLocalPosition(meshes.source.holeCentre);
    auto* volume = goal->AddComponent<engine::BoxCollider>();
    volume->SetSize({meshes.source.holeSize.x * 0.8f, 0.5f, meshes.source.holeSize.y * 0.8f});
    volume->SetTrigger(true);
    goal->AddComponent<Goal>();

    engine::Object* bottom =
        MeshChild(container, "GoalBottom", meshes.goalFloor, MaterialBank::Base("BaseGradientLowNoShadow"));
    bottom->AddComponent<engine::MeshCollider>()->SetMesh(meshes.source.goalFloor.vertices,
                                                          meshes.source.goalFloor.indices);

    engine::Object* flag = engine::Object::Create("FlagPosition", container);
    flag->transform().SetLocalPosition({meshes.source.holeCentre.x, -0.6f, meshes.source.holeCentre.z});
    flag->AddComponent<FlagPosition>();

    for (size_t i = 0; i < kind.gems.size(); ++i) {
        glm::vec2 at = kind.gems[i];
        float y = kind.design.height ? kind.design.height(at.x, at.y) : 0.0f;
        engine::Object* gem = BuildGem(container);
        gem->transform().SetLocalPosition({at.x, y + 0.45f, at.y});
    }
    return root;
}

engine::Object* BuildFlag() {
    static auto pole = [] {
        auto m = std::make_shared<engine::Mesh>(engine::Mesh::Cylinder(0.08f, 2.2f, 8));
        return m;
    }();
    static auto cloth = [] {
        MeshData d;
        // A pennant in the pole's plane, pointing +x, visible from both sides.
        d.Quad({0, 2.1f, 0}, {0.9f, 1.8f, 0}, {0.9f, 1.8f, 0}, {0, 1.5f, 0});
        d.Quad({0, 1.5f, 0}, {0.9f, 1.8f, 0}, {0.9f, 1.8f, 0}, {0, 2.1f, 0});
        return ToMesh(d, "Pennant");
    }();
    engine::Object* root = engine::Object::Create("Shape_Flag");
    engine::Object* stick = MeshChild(root, "Pole", pole, MaterialBank::Base("BaseFlatNoShadow"));
    stick->transform().SetLocalPosition({0, 1.1f, 0});
    MeshChild(root, "Pennant", cloth, MaterialBank::Base("BaseFlag"));
    return root;
}

}  // namespace

const std::vector<ShapeKind>& ShapeKinds() {
    static const std::vector<ShapeKind> list = [] {
        std::vector<ShapeKind> out;
        for (const Kind& k : Kinds()) out.push_back({k.name, static_cast<int>(k.gems.size())});
        return out;
    }();
    return list;
}

void RegisterShapeTemplates() {
    for (const Kind& kind : Kinds()) {
        const Kind* k = &kind;
        engine::Templates::Register("Shape/" + kind.name, [k] { return BuildShape(*k); });
    }
    engine::Templates::Register(StageShape::kFlagPath, BuildFlag);
    engine::Templates::Register(StageShape::kCrystalPath, [] { return BuildGem(nullptr); });
}

}  // namespace ballvornel
