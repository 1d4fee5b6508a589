// The tile grid: laying level data as the level record turns it, centring, the grid's queries, the
// one way a tile is painted, and the count that wins the level.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/grid_helper.h"
#include "games/tintroll/grid/grid_manager.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tile_data.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll::test {
namespace {

using helper::EDirection;

// A 3 x 2 array whose records say which array place they came from: floor at [i, j] when i + j is
// even, and a gem on [2, 1].
TileDataGrid ThreeByTwo() {
    // Floor falls on [0, 0], [1, 1] and [2, 0]. The gem mark at [2, 1] sits on a wall record,
    // which shows that the mark is carried over independently of the floor flag.
    TileDataGrid data(3, 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) data(i, j) = TileData(i, j, (i + j) % 2 == 0, i == 2 && j == 1);
    return data;
}

const std::vector<std::string> kCross = {
    "#######",
    "###.###",
    "#.....#",
    "###.###",
    "###.###",
    "#######",
};

// Starts every test on kCross, a 7 x 6 field. The strings run from the top down, so the first is y
// = 5 and the last y = 0.
class GridTest : public TintrollTest {
protected:
    GridTest() : TintrollTest(Setup{.levels = {kCross}}) {}
    GridHelper& Helper() const { return *Grid().object().GetComponent<GridHelper>(); }
    // The scene has already laid its level when a test begins, so the old tiles are cleared before
    // new ones are made. Tile pointers taken before this call must not be used after it.
    void Rebuild(const TileDataGrid& data, EFieldRotation rotation) {
        Grid().ClearGrid();
        Grid().Create(data, rotation);
    }
};

struct Turn {
    EFieldRotation rotation;
    glm::ivec2 size;
    // Where the record of array place [i, j] lands.
    glm::ivec2 (*cell)(int i, int j);
};

class Turns : public GridTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(Turns, LayTheRecordOfEachArrayPlaceOnItsCell) {
    const Turn& turn = GetParam();
    Rebuild(ThreeByTwo(), turn.rotation);
    EXPECT_EQ(Grid().fieldSizeX, turn.size.x);
    EXPECT_EQ(Grid().fieldSizeY, turn.size.y);
    // A turn moves records but neither drops nor adds any: 3 x 2 and 2 x 3 both hold six.
    ASSERT_EQ(Grid().allTiles.size(), 6u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const glm::ivec2 c = turn.cell(i, j);
            const Tile* t = TileAt(c.x, c.y);
            ASSERT_NE(t, nullptr) << i << ", " << j;
            EXPECT_EQ(t->X(), c.x);
            EXPECT_EQ(t->Y(), c.y);
            EXPECT_EQ(t->IsFree(), (i + j) % 2 == 0) << i << ", " << j;
            EXPECT_EQ(t->SpawnWithGem(), i == 2 && j == 1);
            // The name is made from the cell the tile lands on, not from the array place its
            // record came from.
            EXPECT_EQ(t->object().Name(), "Tile x= " + std::to_string(c.x) + " y= " + std::to_string(c.y));
        }
}

// The gem record of [2, 1] shows the turns: it lands on (2, 1) for _360, on (1, 2) for _90, and on
// (0, 0) for both _180 and _270. Those last two are told apart by the field size, which swaps to 2
// x 3 on quarter turns, and by the other records.
INSTANTIATE_TEST_SUITE_P(
    EveryRotation, Turns,
    ::testing::Values(Turn{EFieldRotation::_360, {3, 2}, [](int i, int j) { return glm::ivec2(i, j); }},
                      Turn{EFieldRotation::_90, {2, 3}, [](int i, int j) { return glm::ivec2(j, i); }},
                      Turn{EFieldRotation::_180, {3, 2}, [](int i, int j) { return glm::ivec2(2 - i, 1 - j); }},
                      Turn{EFieldRotation::_270, {2, 3}, [](int i, int j) { return glm::ivec2(1 - j, 2 - i); }},
                      // Any other value is left as stored.
                      Turn{static_cast<EFieldRotation>(9), {3, 2}, [](int i, int j) { return glm::ivec2(i, j); }}));

TEST_F(GridTest, CentresTheTilesOnTheWorldOriginAndSpacesThemAtTheOffset) {
    Rebuild(ThreeByTwo(), EFieldRotation::_360);
    const glm::vec3 root = Grid().root->transform().LocalPosition();
    // The root is moved back by half the field and forward by half a tile: 0.5 - 3 / 2 = -1 along
    // x, and 0.5 - 2 / 2 = -0.5 along z.
    EXPECT_FLOAT_EQ(root.x, 0.5f - 1.5f);
    EXPECT_FLOAT_EQ(root.z, 0.5f - 1.0f);
    // Grid x runs along world x and grid y along world z, with nothing in height. From (0, 0) to
    // (2, 1) is two spacings in x, 1.98, and one in z, 0.99.
    const glm::vec3 far = TileAt(2, 1)->transform().Position() - TileAt(0, 0)->transform().Position();
    EXPECT_FLOAT_EQ(far.x, 2 * 0.99f);
    EXPECT_FLOAT_EQ(far.y, 0);
    EXPECT_FLOAT_EQ(far.z, 0.99f);
    EXPECT_FLOAT_EQ(Helper().MinTileZ(), TileAt(0, 0)->transform().Position().z);
    EXPECT_FLOAT_EQ(Helper().MaxTileZ(), TileAt(0, 1)->transform().Position().z);
}

TEST_F(GridTest, ARecordThatNamesAnotherCellIsLaidAtItsOwnPlaceWithAnError) {
    TileDataGrid data = ThreeByTwo();
    // The record stored at [1, 1] claims to be (0, 0). The array place wins: the tile appears at
    // (1, 1) and keeps the record's floor flag, and the mismatch is only logged.
    data(1, 1) = TileData(0, 0, true);
    Rebuild(data, EFieldRotation::_360);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "names another cell"));
    ASSERT_NE(TileAt(1, 1), nullptr);
    EXPECT_TRUE(TileAt(1, 1)->IsFree());
    EXPECT_FALSE(TileAt(0, 1)->IsFree());
}

TEST_F(GridTest, TheLastFreeTileOfEachDirectionStopsBeforeAWallOrTheEdge) {
    // The cross of kCross: its centre is (3, 3); arms reach x 1..5 and y 1..4.
    Tile* centre = TileAt(3, 3);
    ASSERT_TRUE(centre && centre->IsFree());
    EXPECT_EQ(centre->GetLastFreeTile(EDirection::Left), TileAt(1, 3));
    EXPECT_EQ(centre->GetLastFreeTile(EDirection::Right), TileAt(5, 3));
    EXPECT_EQ(centre->GetLastFreeTile(EDirection::Up), TileAt(3, 4));
    EXPECT_EQ(centre->GetLastFreeTile(EDirection::Down), TileAt(3, 1));
    // With no free tile ahead the answer is the starting tile itself, not null, so a blocked slide
    // has zero length.
    EXPECT_EQ(TileAt(1, 3)->GetLastFreeTile(EDirection::Up), TileAt(1, 3)) << "a wall right ahead";
    EXPECT_EQ(TileAt(0, 0)->GetTileByDirection(EDirection::Left), nullptr) << "the edge";
    // A direction that leads off the field gives null, but None is not a direction at all and
    // throws.
    EXPECT_THROW(centre->GetTileByDirection(EDirection::None), std::invalid_argument);
}

TEST_F(GridTest, NeighboursAndDirectionsBetweenTiles) {
    Tile* c = TileAt(3, 3);
    EXPECT_EQ(c->LeftUpCell(), TileAt(2, 4));
    EXPECT_EQ(c->RightDownCell(), TileAt(4, 2));
    // Neighbours share a side: the diagonal (4, 4) and the tile two steps away at (5, 3) do not
    // count.
    EXPECT_TRUE(c->IsNeigbourh(TileAt(3, 4)));
    EXPECT_FALSE(c->IsNeigbourh(TileAt(4, 4)));
    EXPECT_FALSE(c->IsNeigbourh(TileAt(5, 3)));
    EXPECT_EQ(c->GetDirection(TileAt(1, 5)), EDirection::Left) << "x is tested first";
    // (5, 5) lies both right and up, and gives Up. So a smaller x is decided before y, but a
    // larger x only after a larger y. Tiles need not be adjacent or free for this.
    EXPECT_EQ(c->GetDirection(TileAt(5, 5)), EDirection::Up);
    EXPECT_EQ(c->GetDirection(TileAt(5, 3)), EDirection::Right);
    EXPECT_EQ(c->GetDirection(TileAt(3, 1)), EDirection::Down);
    // The two bad inputs differ: a null tile logs an error and gives None, while the tile itself
    // throws.
    EXPECT_EQ(c->GetDirection(nullptr), EDirection::None);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "This must be ERROR!"));
    EXPECT_THROW(c->GetDirection(c), std::invalid_argument);
    EXPECT_EQ(Tile::GetDirectionVector(EDirection::Up), glm::vec3(0, 1, 0));
    EXPECT_EQ(Tile::GetDirectionVector(EDirection::Left), glm::vec3(-1, 0, 0));
    // None gives a zero vector here, though GetTileByDirection throws on it.
    EXPECT_EQ(Tile::GetDirectionVector(EDirection::None), glm::vec3(0));
}

TEST_F(GridTest, TheClosestTileAndCellsOutsideTheField) {
    const glm::vec3 at = TileAt(5, 3)->transform().Position();
    // The point is off by less than half the 0.99 spacing on both ground axes, and its height adds
    // equally to every tile's distance, so the nearest tile stays the same.
    EXPECT_EQ(Helper().GetClosestTile(at + glm::vec3(0.3f, 2, -0.2f)), TileAt(5, 3));
    // The field is 7 x 6, so x runs from 0 to 6 and y from 0 to 5. Cells beyond that give null
    // rather than throwing.
    EXPECT_EQ(Helper().TryGetCell(7, 0), nullptr);
    EXPECT_EQ(Helper().TryGetCell(-1, 3), nullptr);
    EXPECT_TRUE(Helper().PointInsideField(6, 5));
    EXPECT_FALSE(Helper().PointInsideField(6, 6));
    // The position was copied out beforehand, because the tile it came from goes with the old
    // grid.
    Rebuild(TileDataGrid(0, 0), EFieldRotation::_360);
    EXPECT_EQ(Helper().GetClosestTile(at), nullptr);
    // On an empty field the minimum is greater than the maximum, so code that subtracts the two
    // has to expect a negative span.
    EXPECT_FLOAT_EQ(Helper().MinTileZ(), 10000);
    EXPECT_FLOAT_EQ(Helper().MaxTileZ(), -10000);
}

TEST_F(GridTest, ACoverIsAcceptedOnceIn0Point3SecondsUnlessForcedAndPaintsOnlyOnce) {
    Tile* t = TileAt(5, 3);
    int covers = 0, paints = 0;
    t->OnCoveredByPlayerEvent.AddListener([&] { ++covers; });
    t->OnPaintedEvent.AddListener([&] { ++paints; });
    t->CoverByPlayer(false);
    EXPECT_TRUE(t->IsPainted()) << "the first cover paints at once, however early";
    // Comes in the same instant as the first cover and is ignored, so the count stays at 1. The
    // forced cover that follows skips the wait and makes it 2.
    t->CoverByPlayer(false);
    EXPECT_EQ(covers, 1);
    t->CoverByPlayer(true);
    EXPECT_EQ(covers, 2);
    // 0.35 seconds is past the 0.3 second wait, so an unforced cover is accepted again. The tile
    // was painted by the first cover, so no second paint event follows.
    RunSeconds(0.35f);
    t->CoverByPlayer(false);
    EXPECT_EQ(covers, 3);
    EXPECT_EQ(paints, 1);
    // Forcing skips the wait but not the rule that only floor can be covered.
    EXPECT_THROW(TileAt(0, 0)->CoverByPlayer(true), std::logic_error) << "a wall";
}

TEST_F(GridTest, PaintingTheLastFloorTileWinsOnce) {
    // The cross has five tiles in its long row and three more in its column, at y = 1, 2 and 4.
    // The ball's start tile is painted when the scene begins, so one is counted already.
    EXPECT_EQ(Manager().totalFreeTiles, 8);
    EXPECT_EQ(Manager().paintedFreeTiles, 1) << "the start tile";
    // Paints all the floor but (3, 4), which leaves the count at 7 of 8: the game must still be
    // running. The last cover then ends it.
    for (const auto& t : Grid().allTiles)
        if (t->IsFree() && !t->IsPainted() && t.get() != TileAt(3, 4)) t->CoverByPlayer(false);
    EXPECT_FALSE(World().IsGameEnded());
    TileAt(3, 4)->CoverByPlayer(false);
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_EQ(Manager().paintedFreeTiles, 8);
}

class OneTileLevel : public TintrollTest {
protected:
    OneTileLevel() : TintrollTest(Setup{.levels = {{"###", "#.#", "###"}}}) {}
};

TEST_F(OneTileLevel, IsWonAsSoonAsTheStartTileIsPainted) {
    // The start tile is the whole level, so painting it makes 1 of 1 and the win comes without a
    // slide.
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_EQ(Manager().totalFreeTiles, 1);
}

// A 2 x 2 field from its floor cells, each with or without a gem.
struct StartCase {
    const char* name;
    std::vector<TileData> floor;
    // Empty when no tile can be chosen; the ball must then have no current tile, and no tile may
    // be flagged as first.
    std::optional<glm::ivec2> start;
    engine::LogLevel level;
    // Null means that neither a warning nor an error is expected, and level is then not read.
    const char* log;
};

class StartTile : public TintrollTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTile, IsTheFirstGemFreeFloorTileByColumnThenAnyFloorTileThenNone) {
    const StartCase& c = GetParam();
    TileDataGrid data(2, 2);
    // Each record goes to the place it names, so the grid finds no mismatch. Places not listed
    // keep their default record, which is not floor, as the NoFloor case relies on.
    for (const TileData& t : c.floor) data(t.xPos, t.yPos) = t;
    Grid().ClearGrid();
    Grid().Create(data, EFieldRotation::_360);
    // Cleared after the grid is made and before the ball starts, so only what Init logs is judged.
    capture_.Clear();
    // The ball chose its start on the scene's first grid, so it has to choose again on the new
    // one.
    Ball().Init();

    int firstTiles = 0;
    for (const auto& t : Grid().allTiles) firstTiles += t->IsFirstTile ? 1 : 0;
    if (c.start) {
        ASSERT_NE(Ball().CurrentTile(), nullptr);
        EXPECT_EQ(glm::ivec2(Ball().CurrentTile()->X(), Ball().CurrentTile()->Y()), *c.start);
        EXPECT_TRUE(Ball().CurrentTile()->IsFirstTile);
    } else {
        EXPECT_EQ(Ball().CurrentTile(), nullptr);
    }
    EXPECT_EQ(firstTiles, c.start ? 1 : 0);
    if (c.log)
        EXPECT_TRUE(capture_.Contains(c.level, c.log));
    else
        EXPECT_EQ(capture_.Count(engine::LogLevel::Warning) + capture_.Count(engine::LogLevel::Error), 0u);
}

// In GemFree, (0, 0) is passed over for its gem and (0, 1) comes before (1, 0), because column 0
// is searched to its end first. In AllGems, (1, 0) wins although (1, 1) is listed first: the order
// is that of the field, not of the list.
INSTANTIATE_TEST_SUITE_P(
    Fields, StartTile,
    ::testing::Values(
        StartCase{"GemFree", {{0, 0, true, true}, {1, 0, true, false}, {0, 1, true, false}}, glm::ivec2{0, 1},
                  engine::LogLevel::Info, nullptr},
        StartCase{"AllGems", {{1, 1, true, true}, {1, 0, true, true}}, glm::ivec2{1, 0}, engine::LogLevel::Warning,
                  "every floor tile carries a gem"},
        StartCase{"NoFloor", {}, std::nullopt, engine::LogLevel::Error, "no floor tile to start on"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, TheSouthBorderIsMadeWithBlockTilesAndShownOnlyOutOfDarkMode) {
    EXPECT_FALSE(Grid().southBorderLight) << "block tiles are off in the scene";
    Config().BlockTilesEnabled = true;
    // The switch is read when the grid is made, so changing it needs a rebuild. Dark mode, by
    // contrast, shows or hides the existing border at once.
    Rebuild(ThreeByTwo(), EFieldRotation::_360);
    ASSERT_TRUE(Grid().southBorderLight);
    EXPECT_TRUE(Grid().southBorderLight->ActiveSelf());
    Account().IsDarkModeOn().SetValue(true);
    EXPECT_FALSE(Grid().southBorderLight->ActiveSelf());
    Account().IsDarkModeOn().SetValue(false);
    EXPECT_TRUE(Grid().southBorderLight->ActiveSelf());
}

TEST_F(GridTest, AGridThatIsGoneNoLongerHearsTheProfile) {
    Config().BlockTilesEnabled = true;
    Rebuild(ThreeByTwo(), EFieldRotation::_360);
    // Counted while one grid listens. Were the old grid's listener to survive the reload, the new
    // grid would add its own and the count would grow.
    const int listeners = Account().IsDarkModeOn().OnValueChangedEvent.ListenerCount();
    EXPECT_GE(listeners, 1);
    Reload();
    // The new scene's grid listens; the old one's listener went with it.
    EXPECT_EQ(Account().IsDarkModeOn().OnValueChangedEvent.ListenerCount(), listeners);
    // Fires the event once more, so a listener that still pointed at the destroyed grid would be
    // called here.
    Account().IsDarkModeOn().SetValue(true);
}

}  // namespace
}  // namespace tintroll::test
