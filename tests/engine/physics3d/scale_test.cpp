// Transform scale applies to colliders, with absolute extents under negative scale and a tiny floor
// under near-zero scale.

#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "physics3d_fixture.h"

namespace engine {
namespace {

struct MirrorCase {
    const char* name;
    glm::vec3 scale;
};

// The four scales cover a plain floor, one mirrored axis at a time on x and on y, and all three
// axes mirrored with unequal sizes.
class MirroredFloorTest : public Physics3DTest, public testing::WithParamInterface<MirrorCase> {};

TEST_P(MirroredFloorTest, BallRestsOnTheAbsoluteExtent) {
    Object* floor = Object::Create("Floor");
    // The scale multiplies the box size, and only its magnitude may count. For MirrorAll the
    // height is 1 * |-3| = 3, so the top is at 1.5 and the ball of radius 0.5 comes to rest at y =
    // 2.
    floor->transform().SetLocalScale(GetParam().scale);
    floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    Object* ball = Ball({0, 4, 0});
    Step(150);
    float top = 0.5f * std::fabs(GetParam().scale.y);
    EXPECT_NEAR(ball->transform().Position().y, top + 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Scales, MirroredFloorTest,
                         testing::Values(MirrorCase{"Plain", {1, 1, 1}}, MirrorCase{"MirrorX", {-1, 1, 1}},
                                         MirrorCase{"MirrorY", {1, -1, 1}},
                                         MirrorCase{"MirrorAll", {-2, -3, -1.5f}}),
                         [](const testing::TestParamInfo<MirrorCase>& info) { return info.param.name; });

// A ramp whose high side is +x; mirrored on x it must lean the other way.
MeshCollider* Ramp(Object* o, bool convex) {
    auto* mesh = o->AddComponent<MeshCollider>();
    // The quad climbs from y = 0 at x = -3 to y = 2 at x = 3. All four corners lie in one plane,
    // so the convex variant asks for a hull without thickness.
    std::vector<glm::vec3> v = {{-3, 0, -3}, {3, 2, -3}, {3, 2, 3}, {-3, 0, 3}};
    mesh->SetConvex(convex);
    mesh->SetMesh(v, {0, 1, 2, 0, 2, 3});
    return mesh;
}

class MirroredRampTest : public Physics3DTest, public testing::WithParamInterface<bool> {};

TEST_P(MirroredRampTest, BallRollsDownTheMirroredSlope) {
    Object* ramp = Object::Create("Ramp");
    ramp->transform().SetLocalScale({-1, 1, 1});
    Ramp(ramp, GetParam());
    // At x = 0 the slope is at y = 1 with or without the mirror, so only the direction of the roll
    // shows whether the mirror was applied.
    Object* ball = Ball({0, 3, 0}, 0.3f);
    Step(60);
    // Mirrored, the high side is -x: the ball rolls toward +x.
    EXPECT_GT(ball->transform().Position().x, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Meshes, MirroredRampTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Convex" : "Triangles";
                         });

struct TinyCase {
    const char* name;
    glm::vec3 scale;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*add)(Object*);
};

class NearZeroScaleTest : public Physics3DTest, public testing::WithParamInterface<TinyCase> {};

TEST_P(NearZeroScaleTest, GivesNoAssertionAndNoWall) {
    Object* tiny = Object::Create("Tiny");
    tiny->transform().SetPosition({0, 2, 0});
    tiny->transform().SetLocalScale(GetParam().scale);
    GetParam().add(tiny);
    // Each case shrinks x to zero or almost zero, so the shape collapses onto x = 0. The ball
    // spans x from 0.05 to 0.55 and must fall past it.
    Object* ball = Ball({0.3f, 4, 0}, 0.25f);
    Step(60);
    EXPECT_LT(ball->transform().Position().y, 1.0f);  // nothing stopped it
    // A shrunk dynamic body stays simulated too.
    tiny->AddComponent<Body>();
    // Until now the object had only a collider and stayed at y = 2, so a drop below 2 shows that
    // the new body is simulated.
    Step(20);
    EXPECT_LT(tiny->transform().Position().y, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, NearZeroScaleTest,
    testing::Values(
        TinyCase{"BoxZero", {0, 0, 0}, [](Object* o) { o->AddComponent<BoxCollider>(); }},
        TinyCase{"BoxFlat", {1e-9f, 1, 1}, [](Object* o) { o->AddComponent<BoxCollider>(); }},
        TinyCase{"SphereZero", {0, 0, 0}, [](Object* o) { o->AddComponent<SphereCollider>(); }},
        TinyCase{"CapsuleZero", {1e-12f, 0, 1e-12f}, [](Object* o) { o->AddComponent<CapsuleCollider>(); }},
        TinyCase{"MeshZero", {0, 0, 0}, [](Object* o) { Ramp(o, false); }},
        TinyCase{"HullNeedle", {0, 1, 0}, [](Object* o) { Ramp(o, true); }}),
    [](const testing::TestParamInfo<TinyCase>& info) { return info.param.name; });

TEST_F(Physics3DTest, ScaleChangeRebuildsTheShapeKeepingTheBody) {
    Floor();
    Object* ball = Ball({0, 0.5f, 0});
    auto* body = ball->GetComponent<Body>();
    Step(20);
    // The radius grows from 0.5 to 1.5 while the centre is still at y = 0.5, so the new sphere
    // starts inside the floor and has to be pushed up to y = 1.5.
    ball->transform().SetLocalScale({3, 3, 3});
    Step(80);
    EXPECT_NEAR(ball->transform().Position().y, 1.5f, 0.05f);
    // The same pointer as before the change shows that the collider was not moved to a new body.
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->AttachedBody(), body);
}

}  // namespace
}  // namespace engine
