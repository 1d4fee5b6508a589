// Colliders: which body they join, scale and mirroring, run-time geometry, layers.

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "physics2d_fixture.h"

namespace engine::test {
namespace {

// Checks which body a collider attaches to, how scale, mirroring and point lists shape it, and
// what happens when geometry, layers or activation change at run time. The tests build objects in
// code, move the simulation with Steps, and read the outcome back through AttachedBody, Colliders
// and world queries such as OverlapPoint and Raycast. Two parameterized suites run one set of
// checks over tables of shapes, each built by a lambda after the object's scale is set. Gravity
// and the layer matrix are changed through static Physics2D calls, not on an object, and refused
// input is read from the captured log.
class Collider2DTest : public Physics2DTest {};

// Drops bodies the moment its fixed hook runs.
class BodyRemover : public Component {
public:
    void OnFixedUpdate() override {
        // The remover stays on the object after the body is gone, so the null check turns its
        // later hooks into no-ops.
        if (Body2D* body = object().GetComponent<Body2D>()) DestroyImmediate(body);
    }
};

TEST_F(Collider2DTest, CollidersJoinTheNearestBodyAboveThem) {
    Object* root = Object::Create("Root");
    auto* body = root->AddComponent<Body2D>();
    Object* child = Box("Child", {1, 0}, {1, 1}, root);
    Object* inner = Object::Create("Inner", child);
    auto* innerBody = inner->AddComponent<Body2D>();
    Object* leaf = Box("Leaf", {1, 0}, {0.5f, 0.5f}, inner);
    Object* loose = Box("Loose", {5, 0}, {1, 1});

    EXPECT_EQ(child->GetComponent<BoxCollider2D>()->AttachedBody(), body);
    // Leaf has two bodies above it, Inner's and Root's. The search stops at the first one it
    // meets, so Root's body must not list this box.
    EXPECT_EQ(leaf->GetComponent<BoxCollider2D>()->AttachedBody(), innerBody);
    EXPECT_EQ(loose->GetComponent<BoxCollider2D>()->AttachedBody(), nullptr);
    Steps(10);
    EXPECT_LT(child->transform().Position().y, -0.1f) << "the child moves with its body";
    EXPECT_EQ(loose->transform().Position().y, 0) << "static";
}

TEST_F(Collider2DTest, ABodyAddedAtRunTimeTakesItsCollidersAndRemovingItInAStepHookLeavesThemStatic) {
    Object* crate = Box("Crate", {0, 5}, {1, 1});
    // The lid is placed relative to the crate: centre 0.6 and height 0.2 make it span 0.5 to 0.7,
    // directly on the crate's top face at 0.5.
    Box("Lid", {0, 0.6f}, {1, 0.2f}, crate);
    auto* body = crate->AddComponent<Body2D>();
    // Adding the body collects colliders that already exist, the crate's own box and the one on
    // its child.
    EXPECT_EQ(body->Colliders().size(), 2u);
    Steps(5);
    float y = crate->transform().Position().y;
    EXPECT_LT(y, 5);

    crate->AddComponent<BodyRemover>();
    Steps(1);  // the remover starts at the end of this frame
    // The body still existed during that frame's step, so the baseline height is read again before
    // the exact comparison below.
    y = crate->transform().Position().y;
    Steps(1);  // its hook runs first in the step, so this step already sees static colliders
    EXPECT_EQ(crate->transform().Position().y, y);
    EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->AttachedBody(), nullptr);
    // A ball of radius 0.5 resting on the lid has its centre near y + 1.2. Had the colliders left
    // the world with the body, it would have dropped well below y + 0.5.
    auto* ball = Ball("Ball", {0, y + 2})->GetComponent<Body2D>();
    Steps(60);
    EXPECT_GT(ball->Position().y, y + 0.5f) << "the ball rests on the lid, which stayed solid";
}

TEST_F(Collider2DTest, DeactivationTakesBodyAndCollidersOutAndActivationBringsThemBack) {
    Object* ball = Ball("Ball", {0, 0});
    auto* body = ball->GetComponent<Body2D>();
    Object* rim = Box("Rim", {2, 0}, {0.5f, 0.5f}, ball);
    rim->SetActive(false);
    // An inactive child's collider is not listed on the body, which leaves just the ball's circle.
    EXPECT_EQ(body->Colliders().size(), 1u);
    rim->SetActive(true);
    EXPECT_EQ(body->Colliders().size(), 2u) << "activating a child adds its colliders to the body";
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), rim->GetComponent<BoxCollider2D>());

    Steps(5);
    ball->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, body->Position().y}), nullptr);
    Physics2D::SetGravity({0, 5});
    body->SetVelocity({1, 0});  // written while out: the body starts with it
    ball->SetActive(true);
    EXPECT_EQ(body->Velocity(), glm::vec2(1, 0));
    float y = body->Position().y;
    Steps(5);
    EXPECT_GT(body->Position().y, y) << "the current gravity applies";

    // The ball goes out moving sideways and upward, so the zero velocity afterwards shows that the
    // old motion is dropped unless a new value is written while it is out.
    ball->SetActive(false);
    ball->SetActive(true);
    EXPECT_EQ(body->Velocity(), glm::vec2(0)) << "nothing written while out: it starts at rest";
}

TEST_F(Collider2DTest, GeometryChangesKeepTheBodyAndItsOtherColliders) {
    Object* crate = Box("Crate", {0, 0}, {1, 1});
    auto* body = crate->AddComponent<Body2D>();
    // Without gravity the velocity stays exactly (1, 0), which lets the test compare it for
    // equality after the geometry changes.
    body->SetGravityScale(0);
    auto* circle = crate->AddComponent<CircleCollider2D>();
    circle->SetOffset({3, 0});
    body->SetVelocity({1, 0});
    Steps(1);
    auto* box = crate->GetComponent<BoxCollider2D>();
    box->SetSize({4, 1});
    circle->SetRadius(0.25f);
    circle->SetOffset({0, 3});
    EXPECT_EQ(body->Colliders().size(), 2u);
    EXPECT_EQ(body->Velocity(), glm::vec2(1, 0));
    // One step has moved the body, so the query points are taken relative to where it is now.
    glm::vec2 at = body->Position();
    // The new width 4 reaches 2 from the centre, so 1.9 is inside; the old box ended at 0.5. No
    // step has run since SetSize, so queries see new geometry at once.
    EXPECT_EQ(Physics2D::OverlapPoint(at + glm::vec2(1.9f, 0)), box);
    // Offset 3 with radius 0.25 covers 2.75 to 3.25 above the body. The next check makes sure
    // nothing is left at the circle's old place.
    EXPECT_EQ(Physics2D::OverlapPoint(at + glm::vec2(0, 3.2f)), circle);
    EXPECT_EQ(Physics2D::OverlapPoint(at + glm::vec2(3, 0)), nullptr);

    auto* edge = Object::Create("Ground")->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-5, -3}, {5, -3}});
    // The ray starts inside the crate's widened box, yet the expected hit is the ground: a
    // collider around the start point is not reported here.
    auto hit = Physics2D::Raycast({0, 0}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, -3, 1e-3f);
    // The point count changes from two to three, and the lowest vertex sits at x 0, right under
    // the ray, hence the hit at -5.
    edge->SetPoints({{-5, -4}, {0, -5}, {5, -4}});
    hit = Physics2D::Raycast({0, 0}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, -5, 1e-3f);
}

// One row of the shape table. The object stays at the origin, so the inside and outside points are
// world positions with the scale already applied. The name also becomes the test's suffix, so it
// must be unique and hold only characters gtest accepts.
struct ScaleCase {
    const char* name;
    glm::vec3 scale;
    std::function<Collider2D*(Object*)> make;
    std::vector<glm::vec2> inside;
    std::vector<glm::vec2> outside;
};

class ScaledColliderTest : public Physics2DTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaledColliderTest, ScaleAndMirroringShapeTheCollider) {
    const ScaleCase& p = GetParam();
    Object* o = Object::Create(p.name);
    o->transform().SetLocalScale(p.scale);
    Collider2D* collider = p.make(o);
    for (const glm::vec2& point : p.inside)
        EXPECT_EQ(Physics2D::OverlapPoint(point), collider) << point.x << "," << point.y;
    for (const glm::vec2& point : p.outside)
        EXPECT_EQ(Physics2D::OverlapPoint(point), nullptr) << point.x << "," << point.y;
    // The same shape on a dynamic body has a positive mass: the winding stayed valid.
    auto* body = o->AddComponent<Body2D>();
    body->SetUseAutoMass(true);
    EXPECT_GT(body->Mass(), 0);
    EXPECT_EQ(body->Colliders().size(), 1u);
}

Collider2D* Ramp(Object* o) {
    auto* c = o->AddComponent<PolygonCollider2D>();
    // Mirroring one axis reverses the order in which these points wind. Mirrored in x, the slope
    // at x -1.5 is at height 1 - 1.5 / 2 = 0.25, so (-1.5, 0.1) is inside and (-1.5, 0.5) is
    // outside. With y scaled by -2, the slope at x 0.2 lies at -1.8, so (0.2, -1.5) is inside.
    c->SetPoints({{0, 0}, {2, 0}, {0, 1}});  // the right angle at the origin, the slope to the right
    return c;
}

// A circle cannot become an ellipse, so the larger scale factor sets its radius: 0.5 under (3, 1)
// gives 1.5 on both axes, with 1.45 inside and 1.55 outside. The capsule does stretch along its
// length, and its point (0.24, 0.95) is outside because the ends are round.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledColliderTest,
    ::testing::Values(
        ScaleCase{"Box",
                  {-2, 0.5f, 1},
                  [](Object* o) {
                      // Size 2 and offset 1 cover x 0 to 2 and y -1 to 1. Scaled by (-2, 0.5) that
                      // becomes x -4 to 0 and y -0.5 to 0.5, so (-3.9, 0) is inside and (-2, 0.6)
                      // is just above.
                      auto* c = o->AddComponent<BoxCollider2D>();
                      c->SetSize({2, 2});
                      c->SetOffset({1, 0});  // mirrored: the box lies left of the origin
                      return static_cast<Collider2D*>(c);
                  },
                  {{-3.9f, 0}, {-0.1f, 0.45f}},
                  {{0.5f, 0}, {-2, 0.6f}}},
        ScaleCase{"Ramp", {-1, 1, 1}, Ramp, {{-1.5f, 0.1f}, {-0.1f, 0.9f}}, {{1, 0.2f}, {-1.5f, 0.5f}}},
        ScaleCase{"UpsideRamp", {1, -2, 1}, Ramp, {{0.2f, -1.5f}}, {{0.2f, 0.5f}, {1.5f, -1.5f}}},
        ScaleCase{"Circle",
                  {3, 1, 1},
                  [](Object* o) { return static_cast<Collider2D*>(o->AddComponent<CircleCollider2D>()); },
                  {{1.45f, 0}, {0, 1.45f}},
                  {{1.55f, 0}}},
        ScaleCase{"Capsule",
                  {1, -2, 1},
                  [](Object* o) { return static_cast<Collider2D*>(o->AddComponent<CapsuleCollider2D>()); },
                  {{0, 0.95f}, {0, -0.95f}, {0.24f, 0}},
                  {{0, 1.05f}, {0.3f, 0}, {0.24f, 0.95f}}},
        ScaleCase{"Concave",
                  {-1, 1, 1},
                  [](Object* o) {
                      auto* c = o->AddComponent<PolygonCollider2D>();
                      // Mirrored, the arms cover x -3 to 0 along the bottom and x -1 to 0 up the
                      // side. The point (-2, 2) falls in the notch between them and must stay
                      // empty.
                      c->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});  // an L
                      return static_cast<Collider2D*>(c);
                  },
                  {{-2.5f, 0.5f}, {-0.5f, 2.5f}, {-0.5f, 0.5f}},
                  {{-2, 2}, {0.5f, 0.5f}}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

struct TinyCase {
    const char* name;
    std::function<Collider2D*(Object*)> make;
};

class NearZeroScaleTest : public Physics2DTest, public ::testing::WithParamInterface<TinyCase> {};

TEST_P(NearZeroScaleTest, ShapesTooSmallForBox2DWaitUntilTheyGrow) {
    Object* o = Object::Create("Tiny");
    o->AddComponent<Body2D>()->SetGravityScale(0);
    o->transform().SetLocalScale({1e-6f, 1e-6f, 1});
    Collider2D* collider = GetParam().make(o);
    // This box is the second hit the final ray expects, and it shows that the world around the
    // tiny shape keeps working.
    Box("Below", {0.2f, -3}, {1, 1});
    Steps(3);  // no Box2D assertion
    // Each axis collapses on its own here, then one becomes very thin while the other grows, since
    // a shape can degenerate in one direction only.
    for (glm::vec3 scale : {glm::vec3(0, 1, 1), glm::vec3(1, 0, 1), glm::vec3(1e-4f, 2, 1)}) {
        o->transform().SetLocalScale(scale);
        Steps(1);
    }
    o->transform().SetLocalScale({1, 1, 1});
    Steps(1);
    EXPECT_TRUE(collider->IsInWorld());
    // The ray runs from y 5 to -5 at x 0.2, so it meets the restored shape near the origin and
    // then the top of Below at -2.5.
    EXPECT_EQ(Physics2D::RaycastAll({0.2f, 5}, {0, -1}, 10).size(), 2u) << "it is hit again at full size";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NearZeroScaleTest,
    ::testing::Values(
        TinyCase{"Box", [](Object* o) { return static_cast<Collider2D*>(o->AddComponent<BoxCollider2D>()); }},
        TinyCase{"Circle",
                 [](Object* o) { return static_cast<Collider2D*>(o->AddComponent<CircleCollider2D>()); }},
        TinyCase{"Capsule",
                 [](Object* o) { return static_cast<Collider2D*>(o->AddComponent<CapsuleCollider2D>()); }},
        TinyCase{"Polygon",
                 [](Object* o) { return static_cast<Collider2D*>(o->AddComponent<PolygonCollider2D>()); }},
        TinyCase{"Edge",
                 [](Object* o) {
                     auto* c = o->AddComponent<EdgeCollider2D>();
                     // The list repeats its first point and has a pair only 0.001 apart, so it
                     // holds near-coincident points even at full size. The ray at x 0.2 crosses
                     // the last long segment.
                     c->SetPoints({{-1, 0.3f}, {-1, 0.3f}, {0, 0.3f}, {0.001f, 0.3f}, {1, 0.3f}});
                     return static_cast<Collider2D*>(c);
                 }}),
    [](const ::testing::TestParamInfo<TinyCase>& info) { return std::string(info.param.name); });

TEST_F(Collider2DTest, EdgesDropNearCoincidentPointsAndHoldABall) {
    auto* edge = Object::Create("Ground")->AddComponent<EdgeCollider2D>();
    // There are exact repeats at both ends and one point that steps back by 0.0001. Dropping them
    // leaves -3, -1, 1 and 3, a flat line that holds the ball's centre at its radius, 0.5.
    edge->SetPoints({{-3, 0}, {-3, 0}, {-1, 0}, {-1.0001f, 0}, {1, 0}, {3, 0}, {3, 0}});
    auto* ball = Ball("Ball", {0.2f, 1})->GetComponent<Body2D>();
    Steps(60);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
}

TEST_F(Collider2DTest, LayerMatrixDecidesWhatCollides) {
    Object* floor = Box("Floor", {0, -1}, {10, 1});
    floor->SetLayer(9);
    Object* ball = Ball("Ball", {0, 0.1f});
    ball->SetLayer(8);
    Physics2D::SetLayersCollide(8, 9, false);
    // Set as (8, 9) and read as (9, 8): the matrix is symmetric.
    EXPECT_FALSE(Physics2D::LayersCollide(9, 8));
    Steps(30);
    // The floor spans -1.5 to -0.5, so a centre below -1.5 means the ball went right through.
    EXPECT_LT(ball->transform().Position().y, -1.5f) << "fell through";

    ball->GetComponent<Body2D>()->SetPosition({0, 0.1f});
    ball->GetComponent<Body2D>()->SetVelocity({0, 0});
    ball->SetLayer(3);  // picked up at the next step
    Steps(30);
    // The floor's top at -0.5 plus the radius 0.5 puts the resting centre at 0.
    EXPECT_NEAR(ball->transform().Position().y, 0, 0.05f);

    // The query mask has one bit per layer, so 1 << 3 skips the floor on layer 9 and 1 << 9 finds
    // it.
    EXPECT_EQ(Physics2D::OverlapPoint({0, -1}, 1 << 3), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -1}, 1 << 9), floor->GetComponent<BoxCollider2D>());
    Physics2D::SetLayersCollide(3, 40, false);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "layers are 0..31"));
}

TEST_F(Collider2DTest, BadGeometryIsRefusedAndThePreviousShapeStays) {
    Object* o = Object::Create("Shapes");
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->SetRadius(-1);
    circle->SetRadius(NAN);
    EXPECT_EQ(circle->Radius(), 0.5f);
    auto* polygon = o->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {1, 1}});
    EXPECT_EQ(polygon->Points().size(), 4u);
    auto* edge = o->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 0}});
    EXPECT_EQ(edge->Points().size(), 2u);
    o->AddComponent<BoxCollider2D>()->SetSize({1, -2});
    // One error for each refused call: two radii, the polygon with two points, the edge with one,
    // and the box with a negative height.
    EXPECT_EQ(capture_.Count(LogLevel::Error), 5u);

    // A polygon crossing itself falls back to its hull, with a warning.
    polygon->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "crosses itself"));
    // The point lies above the crossing at (1, 1), between the two lobes of the bow tie. Only the
    // hull, the full square from 0 to 2, covers it.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1.8f}), polygon);

    o->SetLayer(77);
    Steps(1);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "outside 0..31"));
}

}  // namespace
}  // namespace engine::test
