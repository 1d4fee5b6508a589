/*
 * Simulates a hanging net in small time steps and checks its points against the rest shape carried
 * by the object's transform. The top row is pinned to the transform, the other rows lag behind and
 * settle, and listed sphere colliders push points out. The tests step the cloth directly through
 * Simulate, apart from one full frame that checks the mesh.
 */
#include "engine/render/cloth/cloth.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/cloth/cloth_sphere_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

class ClothTest : public test::CoreTest {
protected:
    ClothTest() {
        net_ = Object::Create("Net");
        // Away from the origin, local and world coordinates differ, so mixing them up shows in the
        // distances.
        net_->transform().SetPosition({2, 3, 0});
        filter_ = net_->AddComponent<MeshFilter>();
        cloth_ = net_->AddComponent<Cloth>();
    }

    ClothSphereCollider* MakeSphere(glm::vec3 at, float radius) {
        Object* o = Object::Create("Sphere");
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<ClothSphereCollider>();
        s->SetRadius(radius);
        return s;
    }

    // Where a point would be if the net moved rigidly with its object: the rest point is local and
    // is taken to world space.
    glm::vec3 World(int row, int column) const {
        return net_->transform().TransformPoint(cloth_->RestPoint(row, column));
    }
    // The simulated points are in world space, so they compare directly with World().
    float Distance(int r, int c, const glm::vec3& p) const {
        return glm::length(cloth_->Points()[cloth_->PointIndex(r, c)] - p);
    }

    Object* net_;
    MeshFilter* filter_;
    Cloth* cloth_;
};

TEST_F(ClothTest, StartsInTheRestShapeUnderTheTransform) {
    const Cloth::Shape& s = cloth_->GetShape();
    ASSERT_EQ(cloth_->Points().size(), static_cast<size_t>(s.rows * s.columns));
    // The shape hangs from the transform: its top edge is centred on the position and its bottom
    // edge lies one height below.
    EXPECT_LT(Distance(0, 0, {2 - s.topWidth / 2, 3, 0}), 1e-5f);
    EXPECT_LT(Distance(s.rows - 1, s.columns - 1, {2 + s.bottomWidth / 2, 3 - s.height, 0}), 1e-5f);
}

TEST_F(ClothTest, PinnedRowFollowsTheTransformWhileTheRestLagsAndSettlesBack) {
    cloth_->Simulate(0.5f);
    const Cloth::Shape& s = cloth_->GetShape();
    net_->transform().SetPosition({3, 3, 0});
    cloth_->Simulate(Cloth::kStepSeconds);
    for (int c = 0; c < s.columns; ++c) EXPECT_LT(Distance(0, c, World(0, c)), 1e-5f);
    // The bottom row has not caught up with a one-unit jump in a single step.
    EXPECT_GT(Distance(s.rows - 1, 0, World(s.rows - 1, 0)), 0.2f);
    cloth_->Simulate(3.0f);
    EXPECT_LT(Distance(s.rows - 1, 0, World(s.rows - 1, 0)), 0.15f);
}

TEST_F(ClothTest, ClearedMotionCarriesTheWholeNetWithAJump) {
    cloth_->Simulate(0.5f);
    const Cloth::Shape& s = cloth_->GetShape();
    glm::vec3 before = cloth_->Points()[cloth_->PointIndex(s.rows - 1, 0)];
    net_->transform().SetPosition({-8, 3, 0});
    cloth_->ClearTransformMotion();
    cloth_->Simulate(Cloth::kStepSeconds);
    glm::vec3 after = cloth_->Points()[cloth_->PointIndex(s.rows - 1, 0)];
    // The object went from x 2 to x -8. With its motion cleared, a free point makes the same jump
    // of -10 at once instead of being dragged after it.
    EXPECT_NEAR(after.x - before.x, -10.0f, 0.05f);
}

TEST_F(ClothTest, SphereInItsListPushesPointsOutAndAClearedListDoesNot) {
    const Cloth::Shape& s = cloth_->GetShape();
    glm::vec3 centre = World(2, s.columns / 2);
    ClothSphereCollider* ball = MakeSphere(centre, 0.4f);

    cloth_->Simulate(Cloth::kStepSeconds);
    ASSERT_LT(Distance(2, s.columns / 2, centre), 0.4f) << "a sphere outside the list acts";

    cloth_->SetSphereColliders({{ball, nullptr}});
    cloth_->Simulate(Cloth::kStepSeconds);
    // Starts after the first row, since pinned points follow the transform and are not checked
    // against the sphere.
    for (size_t i = s.columns; i < cloth_->Points().size(); ++i)
        EXPECT_GE(glm::length(cloth_->Points()[i] - centre), 0.4f - 1e-3f);

    cloth_->SetSphereColliders({});
    // Disabling and enabling starts the cloth afresh, which undoes the push: the point is back at
    // the sphere's centre.
    net_->GetComponent<Cloth>()->SetEnabled(false);
    net_->GetComponent<Cloth>()->SetEnabled(true);
    EXPECT_LT(Distance(2, s.columns / 2, centre), 1e-5f) << "restarted in the rest shape";
}

TEST_F(ClothTest, DestroyedColliderIsSkipped) {
    ClothSphereCollider* ball = MakeSphere(World(2, 3), 0.4f);
    cloth_->SetSphereColliders({{ball, nullptr}});
    // The cloth's list still names the collider when it is destroyed, and the next step has to
    // cope with that.
    DestroyImmediate(&ball->object());
    cloth_->Simulate(Cloth::kStepSeconds);
    EXPECT_LT(Distance(2, 3, World(2, 3)), 0.05f);
}

TEST_F(ClothTest, CapsuleBetweenTwoSpheresPushesAlongItsLength) {
    // Both sphere centres are 1 unit from this point and their radius is 0.3, so neither sphere
    // reaches it alone. Only the body joining them can push it out.
    glm::vec3 mid = World(3, 3);
    ClothSphereCollider* a = MakeSphere(mid + glm::vec3(-1, 0, 0), 0.3f);
    ClothSphereCollider* b = MakeSphere(mid + glm::vec3(1, 0, 0), 0.3f);
    cloth_->SetSphereColliders({{a, b}});
    cloth_->Simulate(Cloth::kStepSeconds);
    EXPECT_GE(Distance(3, 3, mid), 0.3f - 1e-3f);
}

TEST_F(ClothTest, WritesOneQuadPerDrawnLinkIntoTheMesh) {
    ASSERT_TRUE(filter_->SharedMesh());
    EXPECT_EQ(filter_->SharedMesh()->Vertices().size(), cloth_->DrawnLinkCount() * 4);
    EXPECT_EQ(filter_->SharedMesh()->Indices().size(), cloth_->DrawnLinkCount() * 6);
    // The count is the same after a frame, so the mesh is rewritten and does not grow.
    rt_.Step(1.0f / 60);
    EXPECT_EQ(filter_->SharedMesh()->Vertices().size(), cloth_->DrawnLinkCount() * 4);
}

TEST_F(ClothTest, BadShapeValuesAreClamped) {
    cloth_->SetShape(
        {.columns = 1, .rows = 500, .topWidth = -1, .bottomWidth = 1, .height = 1, .linkWidth = 0});
    EXPECT_EQ(cloth_->GetShape().columns, 2);
    EXPECT_EQ(cloth_->GetShape().rows, 64);
    EXPECT_GT(cloth_->GetShape().topWidth, 0);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "columns"));
}

}  // namespace
}  // namespace engine
