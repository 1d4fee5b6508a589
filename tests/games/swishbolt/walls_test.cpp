/*
 * Tests the side walls: where they are placed, which of them stand and what they do to a collider
 * that reaches them. The fixture's mode holds the walls, and StartGame comes first wherever a test
 * needs the current ball or the placement taken from the camera. Place turns the half width of the
 * view into wall positions and one offset, and WallSideTeleport later moves the ball by that same
 * offset. Some tests call a trigger by hand to check one effect alone, while another lets physics
 * steps carry the ball into the wall.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/modes/normal_game_mode.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/wall_kinds.h"
#include "games/swishbolt/rules/walls.h"
#include "swishbolt_fixture.h"

namespace swishbolt::test {
namespace {

class WallsTest : public SwishboltTest {
protected:
    Walls& TheWalls() const { return *Mode().references.walls; }
    float X(const engine::Ref<engine::Object>& wall) const { return wall->transform().Position().x; }
};

TEST_F(WallsTest, OffsetIsZeroUntilTheModeFirstRuns) {
    EXPECT_FLOAT_EQ(TheWalls().WallOffset(), 0);
}

TEST_F(WallsTest, PlacedFromTheMainCameraWhenTheModeFirstRuns) {
    StartGame();
    engine::Camera* camera = engine::Camera::Main();
    float h = camera->OrthographicSize() * camera->Aspect();
    // The inner walls stand at h + 1 on either side of the middle, so 2 * h + 2 is exactly the
    // distance between them.
    EXPECT_NEAR(TheWalls().WallOffset(), 2 * h + 2, 1e-4f);
    EXPECT_NEAR(X(TheWalls().references.rightWall), h + 1, 1e-4f);
}

TEST_F(WallsTest, PlacementForAViewHalfFourAndAHalfWide) {
    TheWalls().Place(8, 4.5f);
    const Walls::EditorReferences& r = TheWalls().references;
    // With a half width of 4.5 the inner pair stands at 4.5 + 1 = 5.5 and the outer pair three
    // units further out; the offset is 2 * 4.5 + 2 = 11.
    EXPECT_NEAR(X(r.leftWall), -5.5f, 1e-3f);
    EXPECT_NEAR(X(r.rightWall), 5.5f, 1e-3f);
    EXPECT_NEAR(X(r.leftWall2), -8.5f, 1e-3f);
    EXPECT_NEAR(X(r.rightWall2), 8.5f, 1e-3f);
    EXPECT_NEAR(TheWalls().WallOffset(), 11, 1e-3f);
    EXPECT_NEAR(r.leftWall->transform().Position().y, 72, 1e-3f);
    EXPECT_NEAR(r.leftWall->transform().LocalScale().y, 160, 1e-3f);
}

TEST_F(WallsTest, OnlyTheInnerWallOnTheSideOfTheThrowStands) {
    StartGame();
    const Walls::EditorReferences& r = TheWalls().references;
    EXPECT_TRUE(r.rightWall->ActiveSelf());
    EXPECT_FALSE(r.leftWall->ActiveSelf());
    Mode().ChangeDirection();
    EXPECT_TRUE(r.leftWall->ActiveSelf());
    EXPECT_FALSE(r.rightWall->ActiveSelf());
    EXPECT_TRUE(r.leftWall2->ActiveSelf() && r.rightWall2->ActiveSelf()) << "the outer pair never switches";
}

TEST_F(WallsTest, WrapMovesTheBallByTheOffsetWhateverTheDirectionsLength) {
    StartGame();
    // This replaces the camera's placement, so the offset is 11 whatever the screen, and the ball
    // goes from -5.5 to 5.5. If the direction's length of 4 counted, it would land at -5.5 + 4 *
    // 11 = 38.5.
    TheWalls().Place(8, 4.5f);
    Ball* ball = Mode().CurrentBall();
    engine::Body2D* body = ball->references.rigid2d.get();
    body->SetType(engine::BodyType2D::Dynamic);
    body->SetPosition({-5.5f, 1});
    body->SetVelocity({3, 1});
    auto* teleport = TheWalls().references.leftWall->GetComponent<WallSideTeleport>();
    teleport->direction = {4, 0, 0};
    teleport->OnTriggerEnter2D(*ball->object().GetComponent<engine::Collider2D>());
    EXPECT_NEAR(body->Position().x, 5.5f, 1e-3f);
    EXPECT_NEAR(body->Velocity().x, 3, 1e-3f) << "the ball keeps its velocity";
}

TEST_F(WallsTest, ABallFlyingPastTheEdgeWrapsToTheOtherSide) {
    StartGame();
    Ball* ball = Mode().CurrentBall();
    engine::Body2D* body = ball->references.rigid2d.get();
    body->SetType(engine::BodyType2D::Dynamic);
    body->SetGravityScale(0);
    body->SetPosition({4.0f, 7.8f});  // above the tallest panel
    body->SetVelocity({12, 0});
    float lowest = 100;
    for (int i = 0; i < 20; ++i) {
        Step();
        // The ball only flies right, so an x below -4 can come from nothing but a wrap. The lowest
        // x is kept because the ball may have flown on by the last step.
        lowest = std::min(lowest, body->Position().x);
    }
    EXPECT_LT(lowest, -4.0f);
}

TEST_F(WallsTest, ADeadlyWallOfTheEndlessModeOnlyShowsItsBurst) {
    StartGame();
    engine::Object* wall = engine::Object::Create("Deadly", &Mode().object());
    auto* deadly = wall->AddComponent<WallDeadly>();
    deadly->explosionTemplate = engine::Templates::Find("swishbolt/Explosion");
    auto* collider = Mode().CurrentBall()->object().GetComponent<engine::Collider2D>();
    deadly->OnTriggerEnter2D(*collider);
    EXPECT_FALSE(Mode().IsGameOver());
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(engine::FindObject("Explosion"));
    // The burst removes itself, and 2.1 seconds are enough for it to be gone.
    RunSeconds(2.1f);
    EXPECT_FALSE(engine::FindObject("Explosion"));
}

TEST_F(WallsTest, OtherCollidersThanTheBallAreIgnored) {
    StartGame();
    engine::Object* stray = engine::Object::Create("Stray");
    auto* collider = stray->AddComponent<engine::BoxCollider2D>();
    float before = Mode().CurrentBall()->transform().Position().x;
    TheWalls().references.leftWall->GetComponent<WallSideTeleport>()->OnTriggerEnter2D(*collider);
    EXPECT_FLOAT_EQ(Mode().CurrentBall()->transform().Position().x, before);
}

}  // namespace
}  // namespace swishbolt::test
