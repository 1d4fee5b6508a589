// Bodies and colliders under moving parents, and worlds built with a scene.

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "physics2d_fixture.h"

namespace engine::test {
namespace {

class HierarchyTest : public Physics2DTest {};

// Turns its object about z at a fixed rate in each fixed step.
class Spinner : public Component {
public:
    // A rate of 500 comes to 10 degrees in each step of 0.02 seconds.
    explicit Spinner(float degreesPerSecond) : rate_(degreesPerSecond) {}
    void OnFixedUpdate() override { transform().Rotate({0, 0, rate_ * Time::DeltaTime()}); }

private:
    float rate_;
};

TEST_F(HierarchyTest, ABallUnderAParentTurning500DegreesASecondStaysInsideItsRing) {
    Object* maze = Object::Create("Maze");
    maze->transform().SetPosition({1, 2, 0});
    maze->AddComponent<Spinner>(500);
    // Centres of neighbouring walls are about 0.78 apart (2 * 3 * sin 7.5 degrees) and each wall
    // is 1 long across the radius, so they overlap and leave no gap for the ball.
    const int boxes = 24;
    const float radius = 3;
    for (int i = 0; i < boxes; ++i) {
        float a = 2 * glm::pi<float>() * i / boxes;
        Object* wall = Box("Wall", {radius * std::cos(a), radius * std::sin(a)}, {0.3f, 1.0f}, maze);
        // Box() places the wall in world space, and the maze stands at (1, 2), so the local
        // position has to be written again to centre the ring on the maze.
        wall->transform().SetLocalPosition({radius * std::cos(a), radius * std::sin(a), 0});
        wall->transform().SetLocalEulerAngles({0, 0, a * kRad2Deg});
    }
    Object* ball = Ball("Ball", {0, 0}, 0.3f, maze);
    ball->transform().SetLocalPosition({1, 0, 0});
    auto* body = ball->GetComponent<Body2D>();
    body->SetContinuousCollision(true);

    // The farthest the ball's centre can get: ring radius 3, less half the wall thickness 0.15,
    // less the ball's radius 0.3, which is 2.55.
    float inner = radius - 0.15f - 0.3f;
    float turned = 0;
    for (int i = 0; i < 500; ++i) {  // ten seconds
        Steps(1);
        // Seen from the maze the ring stands still, so one distance from its centre is enough to
        // tell whether the ball got out.
        glm::vec2 local = XY(maze->transform().InverseTransformPoint(ball->transform().Position()));
        ASSERT_LT(glm::length(local), inner + 0.05f) << "step " << i;
        // The ball's transform hangs under a parent that turns in every step, so its world
        // position has to be kept in line with the body's.
        ASSERT_NEAR(glm::distance(body->Position(), XY(ball->transform().Position())), 0, 1e-3f);
    }
    turned = maze->transform().EulerAngles().z;
    // 500 steps of 10 degrees make 5000, which is 320 past 13 full turns, so a maze that turned
    // can't read zero here.
    EXPECT_NE(turned, 0);
    EXPECT_GT(body->Velocity().y * body->Velocity().y + body->Velocity().x * body->Velocity().x, 0)
        << "gravity keeps it rolling";
}

TEST_F(HierarchyTest, MovingAStaticParentMovesItsColliders) {
    Object* shelf = Object::Create("Shelf");
    Object* plank = Box("Plank", {0, 0}, {4, 0.2f}, shelf);
    shelf->transform().SetPosition({0, 3, 0});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), plank->GetComponent<BoxCollider2D>());
    shelf->transform().SetEulerAngles({0, 0, 90});
    // No step runs between the write and the query, so the query itself has to pick up the new
    // pose. Upright around y 3, the plank of length 4 reaches from y 1 to 5.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 4.5f}), plank->GetComponent<BoxCollider2D>());
    shelf->transform().SetLocalScale({3, 1, 1});  // along the plank, which now stands upright
    // Scaled by 3 the plank is 12 long and reaches up to y 9, so 8.5 is covered only if the
    // parent's scale counts.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 8.5f}), plank->GetComponent<BoxCollider2D>())
        << "parent scale applies";
}

TEST_F(HierarchyTest, ReparentingMovesACollider) {
    Object* a = Object::Create("A");
    auto* bodyA = a->AddComponent<Body2D>();
    Object* b = Object::Create("B");
    b->transform().SetPosition({5, 0, 0});
    auto* bodyB = b->AddComponent<Body2D>();
    Object* part = Box("Part", {0, 0}, {1, 1}, a);
    EXPECT_EQ(part->GetComponent<BoxCollider2D>()->AttachedBody(), bodyA);
    // The part has no body of its own, so its collider belongs to the nearest body above it and
    // has to change hands when the parent changes. With no parent it ends up static.
    part->transform().SetParent(&b->transform());
    Steps(1);
    EXPECT_EQ(part->GetComponent<BoxCollider2D>()->AttachedBody(), bodyB);
    part->transform().SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(part->GetComponent<BoxCollider2D>()->AttachedBody(), nullptr);
    EXPECT_EQ(bodyA->Colliders().size(), 0u);
    EXPECT_EQ(bodyB->Colliders().size(), 0u);
}

TEST_F(HierarchyTest, AStaticShapeMovedIntoASleepingBodyWakesIt) {
    Box("Floor", {0, -0.5f}, {10, 1});
    auto* ball = Ball("Ball", {0, 0.5f})->GetComponent<Body2D>();
    Object* pusher = Box("Pusher", {-2, 0.5f}, {1, 1});
    // The step limit keeps the test from hanging if the ball never sleeps; the assertion after the
    // loop then reports it.
    for (int i = 0; i < 300 && !ball->IsSleeping(); ++i) Steps(1);
    ASSERT_TRUE(ball->IsSleeping());
    // The pusher's right face starts at x -1.5 and moves 2 in total, to 0.5. It reaches the ball's
    // left side at -0.5 about halfway, and from there on the ball has to be awake to give way.
    for (int i = 0; i < 20; ++i) {
        pusher->transform().Translate({0.1f, 0, 0});
        Steps(1);
    }
    EXPECT_GT(ball->Position().x, 0.3f);

    // One jump from far away onto the sleeping ball: it is pushed out rather than left inside.
    pusher->transform().SetPosition({-20, 0.5f, 0});
    for (int i = 0; i < 300 && !ball->IsSleeping(); ++i) Steps(1);
    ASSERT_TRUE(ball->IsSleeping());
    // Centres 0.6 apart overlap by 0.4, since half the box and the ball's radius add up to 1. The
    // check below accepts 0.95 to leave room for a little remaining overlap.
    pusher->transform().SetPosition({ball->Position().x - 0.6f, 0.5f, 0});
    Steps(30);
    EXPECT_GT(ball->Position().x - pusher->transform().Position().x, 0.95f);
}

TEST_F(HierarchyTest, ASceneBuildAttachesCollidersToBodiesMadeAfterThem) {
    SceneList::Add("Level", [this] {
        Object* crate = Object::Create("Crate");
        crate->transform().SetPosition({0, 5, 0});
        // The collider comes first on purpose: it has no body to join yet and must be attached
        // once the body is added.
        crate->AddComponent<BoxCollider2D>();
        crate->AddComponent<Body2D>();
        Object* floor = Object::Create("Floor");
        floor->AddComponent<BoxCollider2D>()->SetSize({10, 1});
        Listen(floor);
    });
    SceneList::Add("Empty", [] {});
    ASSERT_TRUE(rt_.Start("Level"));
    Object* crate = FindObject("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->AttachedBody(), crate->GetComponent<Body2D>());
    Object* keeper = Ball("Keeper", {3, 1});
    DontDestroyOnLoad(keeper);
    ContactLog* kept = Listen(keeper);
    auto* keeperBody = keeper->GetComponent<Body2D>();
    Steps(120);
    for (int i = 0; i < 400 && !keeperBody->IsSleeping(); ++i) Steps(1);
    // The floor's top is at 0.5 and half the crate adds another 0.5.
    EXPECT_NEAR(crate->transform().Position().y, 1, 0.05f);
    ASSERT_EQ(kept->Count("enter", "Floor"), 1u);
    // The keeper must be asleep before the scene goes, or its fall at the end wouldn't show that
    // losing the floor wakes it.
    ASSERT_TRUE(keeperBody->IsSleeping());

    SceneManager::LoadScene("Empty");
    // The scene change is looked at only after a step has run.
    Steps(1);
    EXPECT_EQ(kept->Count("exit", "Floor"), 1u) << "a survivor hears the scene's floor go";
    EXPECT_TRUE(log_.Matching("Floor.exit").empty()) << "the scene being torn down hears nothing";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Steps(20);
    EXPECT_LT(keeper->transform().Position().y, 0.5f) << "the sleeping survivor woke and falls";
}

}  // namespace
}  // namespace engine::test
