/*
 * Describes the stage shapes and turns them into object templates. MakeKinds lists each shape as a
 * name, a design and gem places; the list is built once and never changes, so the templates can
 * hold pointers into it. When a template is asked for, BuildShape takes the kind's meshes from
 * MeshesOf, which makes them on first use, and assembles the drawn parts, colliders, goal, flag
 * mark and gems under one container. The flag and a single gem have templates of their own.
 */
#include "games/ballvornel/content/shape_catalogue.h"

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
#include "engine/ui/layout_marks.h"
#include "games/ballvornel/content/material_bank.h"
#include "games/ballvornel/content/outline.h"
#include "games/ballvornel/content/shape_mesh.h"
#include "games/ballvornel/gems/crystal.h"
#include "games/ballvornel/gems/goal.h"
#include "games/ballvornel/stage/markers.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {

namespace {

using outline::Polar;

struct Kind {
    // Must be unique: it names the template and is the key under which the meshes are kept.
    std::string name;
    ShapeDesign design;
    std::vector<glm::vec2> gems;  // x, z on the top
};

// The common start of each design. Height, walls and rimAt keep their defaults until the caller
// sets them, and a rim of 0 makes the open variants.
ShapeDesign Plate(outline::Field footprint, glm::vec2 hole, float rim, float holeRadius = 0.6f) {
    ShapeDesign d;
    d.footprint = std::move(footprint);
    d.hole = hole;
    d.holeRadius = holeRadius;
    d.rimHeight = rim;
    return d;
}

// Points along an arc about the origin, every few degrees, from `from` to `to` (counter-clockwise).
std::vector<glm::vec2> Arc(float radius, float from, float to) {
    std::vector<glm::vec2> points;
    // Steps of at most 4 degrees, and at least two of them: 280 degrees give 70 steps and so 71
    // points, both ends included.
    int steps = std::max(2, static_cast<int>(std::ceil((to - from) / 4)));
    for (int k = 0; k <= steps; ++k) points.push_back(Polar(from + (to - from) * k / steps, radius));
    return points;
}

outline::Field CrossArms() {
    return outline::Union(
        {outline::Box({0, 0}, {3.6f, 1.15f}, 0.35f), outline::Box({0, 0}, {1.15f, 3.6f}, 0.35f)});
}

// Five points, the first at +z; the goal hole sits in it.
outline::Field StarPoints() {
    return outline::Radial([](float a) {
        float c = std::cos(2.5f * (a - 90) * engine::kDeg2Rad);
        // Squaring makes the cosine repeat every 72 degrees, which gives five points. The radius
        // is 3.7 at 90 degrees and 1.9 at 126. It also makes the values at 0 and 360 degrees meet;
        // the bare cosine changes sign between them.
        return 1.9f + 1.8f * c * c;
    });
}

// Three lobes, the first at +z.
outline::Field PetalLobes() {
    return outline::Radial([](float a) {
        // The absolute value is needed because a negative base with the power 1.5 gives no number.
        // Lobes reach 3.8 at 90, 210 and 330 degrees, with notches of 1.8 halfway between.
        return 1.8f + 2.0f * std::pow(std::abs(std::cos(1.5f * (a - 90) * engine::kDeg2Rad)), 1.5f);
    });
}

// A hexagon with a wall round its upper half: the ball goes out below and round to the hole.
ShapeDesign Hexagon(float rim) {
    ShapeDesign d = Plate(outline::Polygon(6, 3.3f, 0.3f, 0), Polar(90, 2.55f), rim, 0.55f);
    // The wall follows the hexagon's own corner directions from 0 to 180 degrees and stays open
    // below. At 90 degrees it runs about 1.6 from the centre, while the near edge of the hole is
    // at 2.55 - 0.55 = 2.0.
    d.walls.push_back({{Polar(0, 1.85f), Polar(60, 1.85f), Polar(120, 1.85f), Polar(180, 1.85f)}});
    return d;
}

// Two walls across a square make a short maze: round the end of the first, over the end of the
// second, into the corner with the hole.
ShapeDesign Maze(float rim) {
    ShapeDesign d = Plate(outline::Box({0, 0}, {3.3f, 3.3f}, 0.35f), {2.0f, 2.0f}, rim, 0.55f);
    // The wall stops just short of the right edge at 3.3 and leaves the way open on the left, from
    // -3.3 to -1.5.
    d.walls.push_back({{{-1.5f, 0.8f}, {3.2f, 0.8f}}});
    // Stands on the first wall and ends at 1.85, which leaves 1.45 up to the edge for the ball to
    // pass.
    d.walls.push_back({{{0.5f, 0.8f}, {0.5f, 1.85f}}});
    return d;
}

// Rings of walls, each open on the far side from the last: the ball winds out to the hole.
ShapeDesign Spiral(float rim) {
    ShapeDesign d = Plate(outline::Circle({0, 0}, 4.2f), Polar(270, 3.39f), rim, 0.55f);
    // Angles run past 360 so that the arc can cross +x in one sweep. 590 is the same direction as
    // 230, so the opening spans 230 to 310 degrees, centred on 270.
    d.walls.push_back({Arc(1.25f, 310, 590)});
    // 427.5 is the same direction as 67.5, so this opening is centred on 90 degrees, opposite the
    // first, and the hole lies at 270 again.
    d.walls.push_back({Arc(2.6f, 112.5f, 427.5f)});
    return d;
}

// An island in a ring, joined to it by two bridges over the gap; the hole is out on the ring.
ShapeDesign Ring(float rim) {
    ShapeDesign d = Plate(outline::Union({outline::Circle({0, 0}, 1.4f), outline::Ring(2.6f, 4.0f),
                                          outline::Strip({0, 0}, Polar(270, 3.0f), 0.65f),
                                          outline::Strip({0, 0}, Polar(0, 3.0f), 0.65f)}),
                          Polar(90, 3.3f), rim, 0.55f);
    // Accepts the outer outline at 4.0 but not the ring's inner edge at 2.6, the bridges or the
    // island, so the edges round the gap don't qualify for a rim.
    d.rimAt = [](glm::vec2 p) { return glm::length(p) > 3.7f; };
    return d;
}

// A disc split by a wall with a gate to one side and a stub behind it.
ShapeDesign Gate(float rim) {
    ShapeDesign d = Plate(outline::Circle({0, 0}, 3.9f), {-1.7f, 2.3f}, rim, 0.55f);
    d.walls.push_back({{{-3.7f, 1.0f}, {1.1f, 1.0f}}});
    // The gate is the stretch from 1.1 to 2.6 between this wall and the one before. Both stop at
    // 3.7, just inside the disc, whose half width at z = 1 is about 3.77.
    d.walls.push_back({{{2.6f, 1.0f}, {3.7f, 1.0f}}});
    // Stands between the gate and the hole, so the ball has to go round its far end at z = 2.4.
    d.walls.push_back({{{0.2f, 1.0f}, {0.2f, 2.4f}}});
    return d;
}

std::vector<Kind> MakeKinds() {
    std::vector<Kind> kinds;
    const float rim = 0.45f;
    kinds.push_back({"Disc", Plate(outline::Circle({0, 0}, 3.6f), Polar(90, 2.3f), rim), {Polar(210, 2.2f)}});
    kinds.push_back(
        {"DiscOpen", Plate(outline::Circle({0, 0}, 3.6f), Polar(90, 2.3f), 0), {Polar(330, 2.3f)}});
    kinds.push_back({"Square",
                     Plate(outline::Box({0, 0}, {3.3f, 3.3f}, 0.35f), {1.8f, 1.8f}, rim),
                     {{-1.9f, 1.9f}, {1.9f, -1.9f}}});
    kinds.push_back({"SquareOpen",
                     Plate(outline::Box({0, 0}, {3.3f, 3.3f}, 0.35f), {-1.8f, 1.8f}, 0),
                     {{1.9f, 1.9f}, {-1.9f, -1.9f}}});
    kinds.push_back({"Ring", Ring(rim), {Polar(180, 3.3f), Polar(30, 3.3f)}});
    {
        ShapeDesign d = Plate(outline::Circle({0, 0}, 3.8f), Polar(120, 2.6f), rim);
        // Rises with the square of the distance from the centre: about 0.41 at the hole, 2.6 out,
        // and 0.87 at the edge.
        d.height = [](glm::vec2 p) { return 0.06f * glm::dot(p, p); };
        kinds.push_back({"Bowl", d, {Polar(300, 2.0f)}});
    }
    kinds.push_back({"Cross", Plate(CrossArms(), {0, 2.7f}, rim), {{2.8f, 0}, {-2.8f, 0}}});
    // The gems sit in three of the four points without the hole, at 18, 162 and 234 degrees.
    kinds.push_back({"Star",
                     Plate(StarPoints(), Polar(90, 2.5f), 0, 0.5f),
                     {Polar(18, 2.6f), Polar(162, 2.6f), Polar(234, 2.6f)}});
    kinds.push_back({"Hexagon", Hexagon(rim), {Polar(210, 2.4f), Polar(330, 2.4f)}});
    kinds.push_back({"Maze", Maze(rim), {{-2.4f, 2.4f}, {2.4f, -2.4f}}});
    kinds.push_back(
        {"Bridge",
         Plate(outline::Union({outline::Circle({0, 0}, 1.3f), outline::Strip({0, 0}, {0, 3.0f}, 0.6f),
                               outline::Circle({0, 3.0f}, 1.05f)}),
               {0, 3.0f}, 0, 0.55f),
         {{0, 1.7f}}});
    // The gems lie midway along the lanes: 1.93 is between the walls at 1.25 and 2.6, and 3.39
    // between 2.6 and the edge at 4.2.
    kinds.push_back({"Spiral", Spiral(rim), {Polar(0, 1.93f), Polar(180, 1.93f), Polar(0, 3.39f)}});
    // The third gem is in the notch at 30 degrees, where the surface reaches only 1.8.
    kinds.push_back({"Petals",
                     Plate(PetalLobes(), Polar(90, 2.8f), rim, 0.55f),
                     {Polar(210, 2.8f), Polar(330, 2.8f), Polar(30, 1.2f)}});
    {
        ShapeDesign d = Plate(outline::Circle({0, 0}, 3.8f), Polar(45, 2.7f), rim);
        // Negative, so the surface falls away from the middle: about 0.29 lower at the hole and
        // 0.58 at the edge.
        d.height = [](glm::vec2 p) { return -0.04f * glm::dot(p, p); };
        kinds.push_back({"Dome", d, {Polar(160, 2.5f), Polar(260, 2.5f)}});
    }
    kinds.push_back({"Gate", Gate(rim), {{3.0f, -1.2f}, {2.2f, 2.4f}}});
    kinds.push_back({"CrossOpen", Plate(CrossArms(), {0, 2.7f}, 0), {{2.8f, 0}, {-2.8f, 0}}});
    kinds.push_back({"HexagonOpen", Hexagon(0), {Polar(210, 2.4f), Polar(330, 2.4f)}});
    kinds.push_back({"PetalsOpen",
                     Plate(PetalLobes(), Polar(90, 2.8f), 0, 0.55f),
                     {Polar(210, 2.8f), Polar(330, 2.8f), Polar(30, 1.2f)}});
    kinds.push_back({"MazeOpen", Maze(0), {{-2.4f, 2.4f}, {2.4f, -2.4f}}});
    {
        // A path that turns twice between the landing pad and the pad with the hole.
        glm::vec2 a(0, 0), b(-1.7f, 1.2f), c(1.5f, 2.2f), e(-0.4f, 3.3f);
        // The strips share their end points, and their round ends fill the turns. The gems mark
        // both turns.
        kinds.push_back({"Zigzag",
                         Plate(outline::Union({outline::Circle(a, 1.1f), outline::Strip(a, b, 0.65f),
                                               outline::Strip(b, c, 0.65f), outline::Strip(c, e, 0.65f),
                                               outline::Circle(e, 0.95f)}),
                               e, 0, 0.5f),
                         {b, c}});
    }
    {
        // Three islands joined by narrow bridges.
        glm::vec2 a(0, 0), b(2.3f, 1.5f), c(-0.9f, 3.0f);
        // The bridges are 0.96 wide for a ball 0.7 across.
        kinds.push_back({"Islands",
                         Plate(outline::Union({outline::Circle(a, 1.25f), outline::Strip(a, b, 0.48f),
                                               outline::Circle(b, 0.95f), outline::Strip(b, c, 0.48f),
                                               outline::Circle(c, 1.0f)}),
                               c, 0, 0.5f),
                         {b}});
    }
    kinds.push_back({"RingOpen", Ring(0), {Polar(180, 3.3f), Polar(30, 3.3f)}});
    kinds.push_back({"SpiralOpen", Spiral(0), {Polar(0, 1.93f), Polar(180, 1.93f), Polar(0, 3.39f)}});
    kinds.push_back({"GateOpen", Gate(0), {{3.0f, -1.2f}, {2.2f, 2.4f}}});
    {
        ShapeDesign d = Plate(outline::Circle({0, 0}, 3.8f), Polar(45, 2.7f), 0);
        d.height = [](glm::vec2 p) { return -0.04f * glm::dot(p, p); };
        kinds.push_back({"DomeOpen", d, {Polar(160, 2.5f), Polar(260, 2.5f)}});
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
    // Normals and bounds are worked out from the vertices and triangles, so both must be set
    // first.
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
    // A trigger reports the ball's touch without stopping it.
    trigger->SetTrigger(true);
    gem->AddComponent<Crystal>();
    engine::Object* body = MeshChild(gem, "Body", mesh, GemMaterial());
    // Only the drawn body is turned; the gem's root keeps its own rotation free for whoever places
    // it.
    body->transform().SetLocalEulerAngles({90, 0, 0});
    return gem;
}

// Built once per kind; every instance shares the meshes.
struct KindMeshes {
    std::shared_ptr<engine::Mesh> top, sides, walls, goalFloor;
    // Kept beside the finished meshes because BuildShape still needs the raw collision triangles
    // and the hole's centre and size.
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
    // Adding to a std::map doesn't move its other entries, so references returned earlier stay
    // valid.
    return built.emplace(kind.name, std::move(m)).first->second;
}

engine::Object* BuildShape(const Kind& kind) {
    const KindMeshes& meshes = MeshesOf(kind);
    engine::Object* root = engine::Object::Create("Shape_" + kind.name);
    // No body: moved colliders without one follow their transform in each step and push what they
    // carry, which is what a tilting shape needs.
    root->AddComponent<StageShape>();
    // Shown whole while its level waits to start (play_steps::PresentShape).
    root->AddComponent<engine::ui::Figure>()->SetEnabled(false);
    engine::Object* container = engine::Object::Create("container", root);
    MeshChild(container, "Top", meshes.top, MaterialBank::Base("BaseGradientLow"));
    MeshChild(container, "Sides", meshes.sides, MaterialBank::Base("BaseFlat"));
    // Kinds without walls get no empty child.
    if (!meshes.source.walls.indices.empty())
        MeshChild(container, "Walls", meshes.walls, MaterialBank::Base("BaseFlatNoShadow"));
    engine::Object* solid = engine::Object::Create("Collision", container);
    // Contacts use the separate collision mesh and not the drawn parts.
    solid->AddComponent<engine::MeshCollider>()->SetMesh(meshes.source.collision.vertices,
                                                         meshes.source.collision.indices);

    engine::Object* goal = engine::Object::Create("Goal", container);
    goal->transform().SetLocalPosition(meshes.source.holeCentre);
    auto* volume = goal->AddComponent<engine::BoxCollider>();
    // Only 0.8 of the hole's size, so that a ball at the lip doesn't count yet: a size of 1.2
    // gives 0.96. The y of holeSize is the extent along z.
    volume->SetSize({meshes.source.holeSize.x * 0.8f, 0.5f, meshes.source.holeSize.y * 0.8f});
    volume->SetTrigger(true);
    goal->AddComponent<Goal>();

    engine::Object* bottom =
        MeshChild(container, "GoalBottom", meshes.goalFloor, MaterialBank::Base("BaseGradientLowNoShadow"));
    // The floor under the hole is solid in its own right, apart from the trigger above.
    bottom->AddComponent<engine::MeshCollider>()->SetMesh(meshes.source.goalFloor.vertices,
                                                          meshes.source.goalFloor.indices);

    engine::Object* flag = engine::Object::Create("FlagPosition", container);
    // Takes x and z from the hole but a fixed height of -0.6.
    flag->transform().SetLocalPosition({meshes.source.holeCentre.x, -0.6f, meshes.source.holeCentre.z});
    flag->AddComponent<FlagPosition>();

    for (size_t i = 0; i < kind.gems.size(); ++i) {
        glm::vec2 at = kind.gems[i];
        // A flat design leaves height empty, and calling an empty function would throw. On the
        // bowl, a gem 2.0 out sits at 0.24 + 0.45 = 0.69.
        float y = kind.design.height ? kind.design.height(at) : 0.0f;
        engine::Object* gem = BuildGem(container);
        gem->transform().SetLocalPosition({at.x, y + 0.45f, at.y});
    }
    return root;
}

engine::Object* BuildFlag() {
    // Tall enough that, seen from the camera, the pennant flies clear of the rims behind the hole.
    static auto pole = [] {
        auto m = std::make_shared<engine::Mesh>(engine::Mesh::Cylinder(0.08f, 2.9f, 8));
        return m;
    }();
    static auto cloth = [] {
        MeshData d;
        // A pennant in the pole's plane, pointing +x, visible from both sides.
        d.Quad({0, 2.8f, 0}, {0.9f, 2.5f, 0}, {0.9f, 2.5f, 0}, {0, 2.2f, 0});
        d.Quad({0, 2.2f, 0}, {0.9f, 2.5f, 0}, {0.9f, 2.5f, 0}, {0, 2.8f, 0});
        return ToMesh(d, "Pennant");
    }();
    engine::Object* root = engine::Object::Create("Shape_Flag");
    engine::Object* stick = MeshChild(root, "Pole", pole, MaterialBank::Base("BaseFlatNoShadow"));
    // Half the height of 2.9, which brings the foot of a cylinder centred on its origin to 0.
    stick->transform().SetLocalPosition({0, 1.45f, 0});
    MeshChild(root, "Pennant", cloth, MaterialBank::Base("BaseFlag"));
    return root;
}

}  // namespace

const std::vector<ShapeKind>& ShapeKinds() {
    static const std::vector<ShapeKind> list = [] {
        std::vector<ShapeKind> out;
        // Same order as Kinds, and the gem count can be read without building a shape.
        for (const Kind& k : Kinds()) out.push_back({k.name, static_cast<int>(k.gems.size())});
        return out;
    }();
    return list;
}

void RegisterShapeTemplates() {
    for (const Kind& kind : Kinds()) {
        // The pointer stays good for the whole run, as the list behind Kinds is static and isn't
        // altered after it is made. Nothing is built here; meshes wait for the first use of a
        // template.
        const Kind* k = &kind;
        engine::Templates::Register("Shape/" + kind.name, [k] { return BuildShape(*k); });
    }
    engine::Templates::Register(StageShape::kFlagPath, BuildFlag);
    engine::Templates::Register(StageShape::kCrystalPath, [] { return BuildGem(nullptr); });
}

}  // namespace ballvornel
