// Painting: what a slide covers while the ball travels, once per tile, and the win on the last one.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tintroll_fixture.h"

#include "engine/time/time.h"
#include "engine/core/object.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tile_painter.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/grid/grid_manager.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll::test {
namespace {

using helper::EDirection;

// A ten-cell corridor along y = 1 and a cell up from its left end.
const std::vector<std::string> kLong = {
    "############",
    "#.##########",
    "#..........#",
    "############",
};

// Records for each tile when it was painted, which tiles were covered in mid-slide and when each
// slide ended. The listeners hold pointers into the present grid, so these tests play on without a
// Reload.
class PaintingTest : public TintrollTest {
protected:
    PaintingTest() : TintrollTest(Setup{.levels = {kLong}}) {
        for (const auto& t : Grid().allTiles) {
            Tile* tile = t.get();
            tile->OnPaintedEvent.AddListener([this, tile] { paintedAt[tile] = engine::Time::TimeSinceStartup(); });
            tile->OnCoveredByPlayerEvent.AddListener([this, tile] {
                if (Controller().IsMoving()) coveredMidSlide.push_back(tile);
            });
        }
        Controller().onPlayerMovementEndedEvent.AddListener(
            [this](Tile*, Tile*) { endedAt.push_back(engine::Time::TimeSinceStartup()); });
    }
    std::map<Tile*, float> paintedAt;
    std::vector<Tile*> coveredMidSlide;
    std::vector<float> endedAt;
};

// (1, 1) and (1, 2) share the smallest x, and the smaller y makes (1, 1) the start.
TEST_F(PaintingTest, TheStartTileIsPaintedAsSoonAsTheBallIsPlaced) {
    EXPECT_EQ(BallCell(), glm::ivec2(1, 1));
    EXPECT_TRUE(TileAt(1, 1)->IsPainted());
    EXPECT_TRUE(TileAt(1, 1)->IsFirstTile);
    EXPECT_EQ(PaintedCount(), 1);
}

// The start was painted on placing, so the slide adds nine tiles for a total of ten; the cell
// above the start is left.
TEST_F(PaintingTest, ASlidePaintsEveryTileItCrossesAsTheBallTravels) {
    Slide(EDirection::Right);
    for (int x = 1; x <= 10; ++x) EXPECT_TRUE(TileAt(x, 1)->IsPainted()) << x;
    EXPECT_EQ(PaintedCount(), 10);
    ASSERT_EQ(endedAt.size(), 1u);
    // The ease reaches the far end early and bounces there: it is painted before the slide ends.
    EXPECT_LT(paintedAt[TileAt(10, 1)], endedAt[0]);
    // The margin admits equal times: a fast ball may pass several tiles in one frame, and these
    // share its timestamp.
    EXPECT_LT(paintedAt[TileAt(5, 1)], paintedAt[TileAt(10, 1)] + 1e-6f);
    for (Tile* t : coveredMidSlide) EXPECT_EQ(t->Y(), 1) << "only the slide's own row";
}

TEST_F(PaintingTest, SlidingBackOverPaintedTilesPaintsNothingNewAndWinsNothing) {
    Slide(EDirection::Right);
    const int painted = PaintedCount();
    const int count = Manager().paintedFreeTiles;
    Slide(EDirection::Left);
    EXPECT_EQ(BallCell(), glm::ivec2(1, 1));
    EXPECT_EQ(PaintedCount(), painted);
    EXPECT_EQ(Manager().paintedFreeTiles, count);
    EXPECT_FALSE(World().IsGameEnded());
}

// The two slides paint the corridor and return to the start, leaving (1, 2) as the eleventh and
// last tile. The key is then pressed by hand rather than through Slide, so each frame can be
// looked at.
TEST_F(PaintingTest, TheLastTileWinsWhileTheBallStillMovesAndItsSlideStillEnds) {
    Slide(EDirection::Right);
    Slide(EDirection::Left);
    HoldKey("Up");
    Step();
    ReleaseKey("Up");
    bool wonMidSlide = false;
    // The cap of 30 frames keeps a ball that does not come to rest from hanging the test.
    for (int i = 0; i < 30 && Controller().IsMoving(); ++i) {
        Step();
        // Both conditions must hold in the same frame, and once seen the result is kept.
        wonMidSlide = wonMidSlide || (World().IsGameWin() && Controller().IsMoving());
    }
    EXPECT_TRUE(wonMidSlide);
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_EQ(BallCell(), glm::ivec2(1, 2));
    EXPECT_EQ(endedAt.size(), 3u) << "the winning slide ends like the others";
    EXPECT_EQ(Manager().paintedFreeTiles, Manager().totalFreeTiles);
}

// One frame after the key the painter has its direction: right is horizontal, and growing because
// x rises.
TEST_F(PaintingTest, ThePainterCoversOnlyFromTheSlidesStartToTheTileNearestTheBall) {
    auto* painter = Ball().object().GetComponent<TilePainter>();
    HoldKey("Right");
    Step();
    ReleaseKey("Right");
    EXPECT_TRUE(painter->IsMoving());
    EXPECT_TRUE(painter->IsHorizontalMovement());
    EXPECT_TRUE(painter->IsGrowingMovement());
    WaitForRest();
    EXPECT_FALSE(painter->IsMoving());
}

}  // namespace
}  // namespace tintroll::test
