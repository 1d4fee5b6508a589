// How the ball shows its slides: the spring that squashes it from its own speed, the disco ball's
// roll, the worm that stretches over the tiles it crosses and the waves where it stops.

#include <gtest/gtest.h>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/views/squash_and_stretch.h"
#include "games/tintroll/views/squash_spring.h"
#include "games/tintroll/views/tile_wave.h"
#include "games/tintroll/views/worm_player_view.h"

namespace tintroll::test {
namespace {

using helper::EDirection;

TEST(SquashSpring, TheFirstFrameReadsNoSpeedWhereverTheBallStands) {
    SquashSpring spring;
    spring.VelocityStretch = 0.02f;
    // There is no earlier position to measure from yet. Read as a move from the origin, 500 units
    // along x in a sixtieth of a second would be a speed of 30000.
    spring.Step({500, 0, -300}, 1.0f / 60);
    EXPECT_FLOAT_EQ(spring._squash, 0);
    EXPECT_FLOAT_EQ(spring._squashVelocity, 0);
}

TEST(SquashSpring, AFrameOfNoLengthLeavesTheSpringAsItIs) {
    SquashSpring spring;
    spring.VelocityStretch = 0.02f;
    spring.Step({0, 0, 0}, 1.0f / 60);
    // The first step only gives the spring a position; this one gives it a speed of 0.5 * 60 = 30
    // units a second.
    spring.Step({0.5f, 0, 0}, 1.0f / 60);
    const float squash = spring._squash;
    // The position changes while no time passes, so a speed taken from it would divide by zero.
    // The step has to answer Still and leave the squash alone.
    EXPECT_EQ(spring.Step({1, 0, 0}, 0), SquashSpring::Axis::Still);
    EXPECT_FLOAT_EQ(spring._squash, squash);
}

// An open floor: the ball starts at (1, 1) and slides six tiles right or up.
const std::vector<std::string> kOpen = {"#########", "#.......#", "#.......#", "#.......#", "#.......#",
                                        "#.......#", "#.......#", "#.......#", "#########"};

class BallViewsTest : public TintrollTest {
protected:
    BallViewsTest() : TintrollTest(Setup{.levels = {kOpen}}) {}

    void Theme(const char* id) {
        Data().LoadTheme(Data().GetThemeData(id));
        // The theme's views are looked up only after these frames, so the callers find the ones
        // the new theme brought.
        Step(3);
    }
    SquashAndStretchTransform& Squash() { return *Ball().object().GetComponentInChildren<SquashAndStretchTransform>(); }
    glm::vec3 Scale() { return Squash().scaleTarget->transform().LocalScale(); }
    // The largest stretch along each local axis during the next slide.
    glm::vec3 PeakScaleDuring(EDirection d) {
        Swipe(d);
        glm::vec3 peak(0);
        // Each axis keeps its own maximum, so the peaks may come from different frames, and a
        // shrink below 1 does not show. If the swipe starts no slide the result stays 0, which
        // fails the callers' checks against 1. The limit of 60 frames ends the loop even if the
        // ball never comes to rest.
        for (int i = 0; i < 60 && Controller().IsMoving(); ++i, Step()) peak = glm::max(peak, Scale());
        return peak;
    }
};

TEST_F(BallViewsTest, ABallAtRestKeepsItsShapeAndASlideStretchesItAlongItsWay) {
    RunSeconds(0.5f);
    EXPECT_NEAR(Squash().spring._squash, 0, 1e-4f);
    EXPECT_NEAR(Scale().x, 1, 1e-4f);
    EXPECT_NEAR(Scale().y, 1, 1e-4f);
    const glm::vec3 across = PeakScaleDuring(EDirection::Right);
    EXPECT_GT(across.x, 1.15f);
    EXPECT_FLOAT_EQ(across.y, 1);
    // The spring needs time to settle, or what is left of the slide to the right would still show
    // in x during the slide up.
    RunSeconds(1);
    const glm::vec3 along = PeakScaleDuring(EDirection::Up);
    EXPECT_GT(along.y, 1.15f);
    EXPECT_FLOAT_EQ(along.x, 1);
}

TEST_F(BallViewsTest, WithoutVelocityStretchTheBallNeverDeforms) {
    Squash().spring.VelocityStretch = 0;
    const glm::vec3 peak = PeakScaleDuring(EDirection::Right);
    EXPECT_NEAR(peak.x, 1, 1e-4f);
    EXPECT_NEAR(peak.y, 1, 1e-4f);
}

TEST_F(BallViewsTest, TheDiscoBallRollsAboutItsForwardAxisMovingRightOnceASlideGaveItSpeed) {
    Theme("disco");
    auto* disco = Ball().object().GetComponentInChildren<DiscoBallView>();
    ASSERT_NE(disco, nullptr);
    Slide(EDirection::Up);
    Swipe(EDirection::Right);
    // Four frames into a slide of six tiles the ball is still on its way, which the assertion
    // below confirms before the angles are read.
    Step(4);
    ASSERT_TRUE(Controller().IsMoving());
    // The slide reset it upright; its own forward axis is the world's z.
    const glm::vec3 turned = disco->rotationTarget->transform().EulerAngles();
    EXPECT_GT(std::abs(turned.z), 0.1f);
    EXPECT_NEAR(turned.x, 0, 1e-3f);
    EXPECT_NEAR(turned.y, 0, 1e-3f);
}

class WormTest : public BallViewsTest {
protected:
    void SetUp() override { Theme("worm"); }
    WormPlayerView& Worm() { return *WormPlayerView::Instance(); }
    // Blend shape 0 tells how far the worm is drawn together: 100 is its resting shape and 0 is
    // stretched all the way.
    float Weight() { return Worm().BodyRenderer->GetBlendShapeWeight(0); }
};

TEST_F(WormTest, StretchesToSeventyFiveThirtyOrAllTheWayByTheTilesAMoveCrosses) {
    const struct {
        int tiles;
        float weight;
    } cases[] = {{1, 75}, {2, 30}, {5, 0}};
    // The handlers are called directly, so the ball itself stays put and every case can start
    // again from tile (1, 1). A move of two tiles ends on (3, 1) and has to reach weight 30 within
    // 0.2 seconds; the end of the move brings the weight back to 100 within 0.4.
    for (const auto& c : cases) {
        Tile* from = TileAt(1, 1);
        Worm().HandleMoveStarted(from, TileAt(1 + c.tiles, 1), EDirection::Right);
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(Weight(), c.weight) << c.tiles << " tiles";
        Worm().HandleMoveEnded(from, TileAt(1 + c.tiles, 1));
        RunSeconds(0.4f);
        EXPECT_FLOAT_EQ(Weight(), 100) << "drawn together after " << c.tiles;
    }
}

TEST_F(WormTest, AMoveFromATileToItselfNeitherTurnsTheWormNorTellsTheTiles) {
    int started = 0;
    Worm().handleMovementStartedEvent.AddListener([&] { ++started; });
    const glm::quat before = Worm().snakeTransform->transform().LocalRotation();
    Worm().HandleMoveStarted(TileAt(1, 1), TileAt(1, 1), EDirection::Right);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(Worm().IsMoving());
    EXPECT_EQ(Worm().snakeTransform->transform().LocalRotation(), before);
}

TEST_F(WormTest, TheTileWhereTheWormStopsShowsItsWavesAndTheOthersHideThem) {
    auto wavesOn = [&](int x, int y) {
        return TileAt(x, y)->object().transform().Find("View/Waves/Wave0")->object().ActiveSelf();
    };
    Slide(EDirection::Right);
    EXPECT_TRUE(wavesOn(7, 1));
    Swipe(EDirection::Up);
    // One frame into the next slide the tile left behind must already have hidden its waves, well
    // before the worm rests at (7, 7).
    Step();
    EXPECT_FALSE(wavesOn(7, 1));
    WaitForRest();
    EXPECT_TRUE(wavesOn(7, 7));
}

TEST_F(WormTest, TheRestingWormsWaveSwellsSlowlyAndStandsStillInFramesOfNoLength) {
    Slide(EDirection::Right);
    RunSeconds(1);
    TileWave* wave = TileAt(7, 1)->object().transform().Find("View/Waves/Wave0")->object().GetComponent<TileWave>();
    ASSERT_TRUE(wave->SlowAnimated());
    auto* renderer = wave->object().GetComponent<engine::SkinnedMeshRenderer>();
    const float swelling = renderer->GetBlendShapeWeight(0);
    // With the time scale at 0 the frames still run but have no length, so any change of weight
    // would come from counting frames instead of time. The scale goes back to 1 before the last
    // check, which shows that the wave was held and not finished.
    engine::Time::SetTimeScale(0);
    Step(10);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), swelling);
    engine::Time::SetTimeScale(1);
    Step(10);
    EXPECT_NE(renderer->GetBlendShapeWeight(0), swelling);
}

}  // namespace
}  // namespace tintroll::test
