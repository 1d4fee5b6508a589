// The ball's slides: where a slide stops, how long it lasts, its events, and the swipes and held keys
// that start one.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/platform/android_bridge.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/run/world_manager.h"
#include "helper_library/input/swipe_recognizer.h"

namespace tintroll::test {
namespace {

using helper::EDirection;

// A long corridor along y = 1, from (1, 1) to (9, 1), and one cell up from its right end.
const std::vector<std::string> kCorridor = {
    "###########",
    "#########.#",
    "#.........#",
    "###########",
};

// Steps up and to the right.
const std::vector<std::string> kStairs = {
    "######",
    "####.#",
    "##...#",
    "##.###",
    "#..###",
    "######",
};

// Records each slide's start, end and bounce with its time, so the tests can compare moments as
// well as counts.
class SlideTest : public TintrollTest {
protected:
    explicit SlideTest(std::vector<std::string> level = kCorridor) : TintrollTest(Setup{.levels = {level}}) {
        Controller().onPlayerMovementStartedEvent.AddListener([this](Tile* from, Tile* to, EDirection d) {
            starts.push_back({from, to, d, engine::Time::TimeSinceStartup()});
        });
        Controller().onPlayerMovementEndedEvent.AddListener(
            [this](Tile*, Tile* to) { ends.push_back({to, engine::Time::TimeSinceStartup()}); });
        Controller().collisionEvent.AddListener([this] { collisions.push_back(engine::Time::TimeSinceStartup()); });
    }
    // The inch units of the recognizer as a share of the screen height.
    static float Share(float inches) { return inches / helper::SwipeRecognizer::kInchesPerScreenHeight; }
    // Presses at the centre and drags sideways in ten equal moves, one per frame, leaving the
    // finger down. The distance is a share of the screen height, though the drag is horizontal,
    // and a negative share goes left.
    void PressAndDragTo(float share) {
        const float x = engine::Screen::Width() / 2.0f, y = engine::Screen::Height() / 2.0f;
        engine::Input::PushTouch(0, engine::TouchAction::Down, x, y);
        Step();
        for (int i = 1; i <= 10; ++i) {
            engine::Input::PushTouch(0, engine::TouchAction::Move, x + share * i / 10 * engine::Screen::Height(), y);
            Step();
        }
    }
    void Release() {
        // The finger lifts where it already is, so the release adds no travel of its own.
        const glm::vec2 at = engine::Input::PointerPosition();
        engine::Input::PushTouch(0, engine::TouchAction::Up, at.x, at.y);
        Step();
    }

    struct Start {
        Tile* from;
        Tile* to;
        EDirection direction;
        float at;
    };
    struct End {
        Tile* to;
        float at;
    };
    std::vector<Start> starts;
    std::vector<End> ends;
    std::vector<float> collisions;
};

TEST_F(SlideTest, ASlideRunsToTheLastFloorTileAndLastsItsDistanceAtTwentyFiveUnitsASecond) {
    EXPECT_EQ(BallCell(), glm::ivec2(1, 1));
    // The key is down for a single frame; the slide then runs on without it.
    HoldKey("Right");
    Step();
    ReleaseKey("Right");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(Controller().IsMoving());
    EXPECT_EQ(Controller().MovementDirection(), EDirection::Right);
    EXPECT_EQ(starts[0].to, TileAt(9, 1));
    WaitForRest();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(BallCell(), glm::ivec2(9, 1));
    EXPECT_EQ(Ball().transform().Position(), TileAt(9, 1)->transform().Position());
    // Eight cells from x = 1 to x = 9 take 0.99 * 8 / 25 = 0.3168 seconds, and the bounce is due
    // at 0.835 of that, about 0.2645 seconds. Events fire on frames, so each may be off by one
    // frame, plus 1% for float rounding.
    const float duration = 0.99f * 8 / 25;
    EXPECT_NEAR(ends[0].at - starts[0].at, duration, kDt * 1.01f);
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_NEAR(collisions[0] - starts[0].at, 0.835f * duration, kDt * 1.01f);
}

TEST_F(SlideTest, EvenTheShortestSlideBouncesBeforeItEnds) {
    Slide(EDirection::Right);
    // Forgets the slide along the corridor, which only brought the ball below the last cell.
    starts.clear();
    ends.clear();
    collisions.clear();
    // One cell, which also paints the last tile: the slide still ends as any other.
    Slide(EDirection::Up);
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_NEAR(ends[0].at - starts[0].at, 0.99f / 25, kDt * 1.01f);
    // The slide lasts 0.0396 seconds and the bounce is due at about 0.0331, so both can fall in
    // the same frame. Equal times are fine, but a bounce after the end is not.
    EXPECT_LE(collisions[0], ends[0].at);
    EXPECT_EQ(BallCell(), glm::ivec2(9, 2));
    EXPECT_TRUE(World().IsGameWin());
}

TEST_F(SlideTest, AMoveTowardsAWallOrTheEdgeIsIgnoredWithoutAnEventOrAPulse) {
    // Drops the platform calls made during launch, so that any call left at the end comes from the
    // refused moves.
    engine::AndroidBridge::ClearCalls();
    Slide(EDirection::Left);
    Slide(EDirection::Down);
    Slide(EDirection::Up);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(BallCell(), glm::ivec2(1, 1));
    EXPECT_TRUE(engine::AndroidBridge::Calls().empty());
}

TEST_F(SlideTest, ASlideEndsWithALightPulseAndTheFirstMoveOpensTheStartLatch) {
    engine::AndroidBridge::ClearCalls();
    Slide(EDirection::Right);
    // The latch stays open once a first move has been made, so it can be checked after the slide
    // is over.
    EXPECT_TRUE(Controller().movementStartedEvent.Invoked());
    const auto& calls = engine::AndroidBridge::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "performHapticFeedback(1)"), calls.end());
}

TEST_F(SlideTest, RequestsDuringASlideAreIgnored) {
    HoldKey("Right");
    Step();
    ReleaseKey("Right");
    // Left will be open once the ball rests at (9, 1), so a request that was queued instead of
    // dropped would show as a second start.
    Controller().MoveDirection(EDirection::Left);
    Controller().MoveDirection(EDirection::Right);
    WaitForRest();
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(BallCell(), glm::ivec2(9, 1));
}

TEST_F(SlideTest, ADragPast1Point5MovesAtOnceBeforeTheRelease) {
    // The ninth of the ten moves reaches 1.53 and crosses the 1.5 limit, so the ball starts while
    // the finger is still down.
    PressAndDragTo(Share(1.7f));
    ASSERT_EQ(starts.size(), 1u) << "while the finger is still down";
    EXPECT_EQ(starts[0].direction, EDirection::Right);
    EXPECT_EQ(Controller().swipeMagnitude, 0) << "reset after the move";
    Release();
    Step(2);
    EXPECT_EQ(starts.size(), 1u) << "the release adds nothing";
}

TEST_F(SlideTest, AFlickOf1Point2MovesTheFrameAfterItsReleaseAndOneOf0Point9DoesNot) {
    // 1.2 is too short to act during the drag, but long enough to count as a flick once the finger
    // is up.
    PressAndDragTo(Share(1.2f));
    EXPECT_TRUE(starts.empty());
    Release();
    EXPECT_TRUE(starts.empty()) << "the release frame itself";
    Step();
    EXPECT_EQ(starts.size(), 1u);
    WaitForRest();
    starts.clear();
    // The ball now rests at the right end with the corridor open to its left, so it is the
    // distance that refuses this drag and not a wall.
    PressAndDragTo(-Share(0.9f));
    Release();
    Step(3);
    EXPECT_TRUE(starts.empty());
}

TEST_F(SlideTest, ASwipeIgnoredDuringASlideStillStartsTheNextFromWhereTheFingerIs) {
    HoldKey("Right");
    Step();
    ReleaseKey("Right");
    PressAndDragTo(-Share(1.7f));
    EXPECT_EQ(starts.size(), 1u) << "the drag came during the slide";
    auto* recognizer = Ball().object().GetComponent<helper::SwipeRecognizer>();
    WaitForRest();
    // The finger stays where it is; a little more travel is not a new swipe's 1.5.
    const glm::vec2 at = engine::Input::PointerPosition();
    // Measured from the first press the finger has now gone 1.7 + 0.5 = 2.2, which would start a
    // slide to the left. No start means that the distance counts from a later point.
    engine::Input::PushTouch(0, engine::TouchAction::Move, at.x - Share(0.5f) * engine::Screen::Height(), at.y);
    Step();
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_NE(recognizer->fingerStart.x, engine::Screen::Width() / 2.0f) << "the swipe began again";
    Release();
}

class HeldKeys : public SlideTest {
protected:
    HeldKeys() : SlideTest(kStairs) {}
};

// From (1, 1) Up is blocked, so D, which moves right, takes the ball to (2, 1). Up then runs to
// (2, 3), Right to (4, 3) and Up to (4, 4), where every tile is painted and the level is won. The
// keys are never released, so each rest leads straight into the next move.
TEST_F(HeldKeys, HeldTogetherTheFirstOfUpDownLeftRightThatCanMoveWinsEachTime) {
    HoldKey("Up");
    HoldKey("D");
    RunSeconds(2);
    std::vector<EDirection> moves;
    for (const Start& s : starts) moves.push_back(s.direction);
    EXPECT_EQ(moves, (std::vector<EDirection>{EDirection::Right, EDirection::Up, EDirection::Right, EDirection::Up}));
    EXPECT_EQ(BallCell(), glm::ivec2(4, 4));
    EXPECT_TRUE(World().IsGameWin());
}

// The first slide ends at (2, 1) against a wall. The key stays down for the rest of the second,
// but a blocked direction raises no further start.
TEST_F(HeldKeys, AHeldKeyStopsAtTheWall) {
    HoldKey("Right");
    RunSeconds(1);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(BallCell(), glm::ivec2(2, 1));
}

}  // namespace
}  // namespace tintroll::test
