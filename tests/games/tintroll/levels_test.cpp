// Level choice across the predefined, first and loop lists, the tile-map reader, and the builder's
// choice between a file and the generator.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "games/tintroll/grid/grid_manager.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/levels/grid_builder.h"
#include "games/tintroll/levels/grid_tmx_reader.h"
#include "games/tintroll/levels/text_asset.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/scene/level_lists.h"
#include "helper_library/ui/debug_helper.h"

namespace tintroll::test {
namespace {

std::shared_ptr<const TextAsset> Asset(const std::string& name, const std::string& text = {}) {
    return std::make_shared<const TextAsset>(TextAsset{name, text});
}

// Names count from 0, so Assets("loop", 4) gives loop0 to loop3 and a file's name shows which
// index was picked.
std::vector<std::shared_ptr<const TextAsset>> Assets(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<const TextAsset>> list;
    for (int i = 0; i < count; ++i) list.push_back(Asset(prefix + std::to_string(i)));
    return list;
}

struct Choice {
    int index;
    const char* file;
    EFieldRotation rotation;
};

// Starts with no predefined levels, so the choice depends on the index and the two lists alone.
// The TEST_F cases below share this setup without a parameter and must not call GetParam.
class LevelChoice : public TintrollTest, public ::testing::WithParamInterface<Choice> {
protected:
    LevelChoice() {
        Data().predefinedLevels.clear();
        Data().firstLevels = Assets("first", 3);
        Data().loopLevels = Assets("loop", 4);
    }
};

// The index counts from 0. Past the first levels, what remains is divided by the loop's length:
// the remainder picks the file and the quotient the turn. Index 7 leaves 7 - 3 = 4, so 4 % 4 = 0
// gives loop0 and 4 / 4 = 1, the second pass, gives _180.
TEST_P(LevelChoice, FirstLevelsOnceThenTheLoopTurnedOnEachPass) {
    EFieldRotation rotation = EFieldRotation::_360;
    const std::shared_ptr<const TextAsset> file = Data().GetTMX(GetParam().index, rotation);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, GetParam().file);
    EXPECT_EQ(rotation, GetParam().rotation);
}

// The fourth pass comes round to _360 and the fifth starts at _90 again, as 15 and 19 show. The
// largest int leaves 2147483644, a multiple of 4, and its quotient 536870911 is 3 modulo 4, hence
// loop0 at _360.
INSTANTIATE_TEST_SUITE_P(
    ThreeFirstFourLoop, LevelChoice,
    ::testing::Values(Choice{0, "first0", EFieldRotation::_360}, Choice{2, "first2", EFieldRotation::_360},
                      Choice{3, "loop0", EFieldRotation::_90}, Choice{6, "loop3", EFieldRotation::_90},
                      Choice{7, "loop0", EFieldRotation::_180}, Choice{11, "loop0", EFieldRotation::_270},
                      Choice{15, "loop0", EFieldRotation::_360}, Choice{19, "loop0", EFieldRotation::_90},
                      Choice{2147483647, "loop0", EFieldRotation::_360}));

// Entries are keyed by the human number, one above the index: index 4 finds the two entries for 5,
// and the first wins. Index 5 meets the empty entry for 6 and falls through to the loop, where 5 -
// 3 = 2 gives loop2.
TEST_F(LevelChoice, APredefinedLevelReplacesItsOwnNumberOnly) {
    Data().predefinedLevels = {{5, Asset("pinned")}, {5, Asset("second")}, {6, nullptr}};
    // Begins at _90 so that the _360 expected below can only come from GetTMX writing it.
    EFieldRotation rotation = EFieldRotation::_90;
    EXPECT_EQ(Data().GetTMX(4, rotation)->name, "pinned");
    EXPECT_EQ(rotation, EFieldRotation::_360);
    EXPECT_EQ(Data().GetTMX(5, rotation)->name, "loop2") << "an entry without a file is no entry";
    EXPECT_EQ(Data().GetTMX(3, rotation)->name, "loop0");
}

TEST_F(LevelChoice, TheRecordOfALevelHasItsHumanNumberFileAndScheme) {
    const TintrollLevelInfo info = Data().GetLevelInfo(7);
    EXPECT_EQ(info.NumHuman, 8);
    EXPECT_EQ(info.TargetTMX->name, "loop0");
    EXPECT_EQ(info.fieldRotationParameter, EFieldRotation::_180);
    EXPECT_TRUE(info.TargetColorScheme);
    EXPECT_EQ(info.TargetScore, 10);
    EXPECT_EQ(Data().GetLevelInfo(-3).NumHuman, 1);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "before the first"));
}

// Index 3 is the first past the three first levels, where a loop length of 0 cannot be divided by.
// The call returns null and resets the rotation to _360; a null file is what makes the builder
// generate a level.
TEST_F(LevelChoice, PastTheFirstLevelsAnEmptyLoopListIsLoggedAndTheLevelGenerated) {
    Data().loopLevels.clear();
    EFieldRotation rotation = EFieldRotation::_90;
    EXPECT_EQ(Data().GetTMX(3, rotation), nullptr);
    EXPECT_EQ(rotation, EFieldRotation::_360);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "no loop levels"));
}

// The index is held to the table at both ends: 40 reads the last entry and -1 the first.
TEST_F(LevelChoice, TheTargetScoreOfALevelIsTheTableEntryOrItsLast) {
    EXPECT_EQ(Data().GetScore(0), 10);
    EXPECT_EQ(Data().GetScore(4), 50);
    EXPECT_EQ(Data().GetScore(40), 50);
    EXPECT_EQ(Data().GetScore(-1), 10);
}

// Leading zeros do not make the number octal: 050 is 50. A name without leading digits and a
// literal 0 both give 0, which no level uses, as human numbers start at 1.
TEST(LevelLists, APredefinedFileNamesTheLevelItsNameStartsWith) {
    EXPECT_EQ(level_lists::TargetLevelOf("050_heart.tmx"), 50);
    EXPECT_EQ(level_lists::TargetLevelOf("7.tmx"), 7);
    EXPECT_EQ(level_lists::TargetLevelOf("heart.tmx"), 0);
    EXPECT_EQ(level_lists::TargetLevelOf("0_zero.tmx"), 0);
}

// ---- the reader ----------------------------------------------------------------

std::string Map(const std::string& attributes, const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<map " + attributes + ">\n" + body + "</map>\n";
}
std::string Layer(const std::string& data) {
    return " <layer name=\"maze\">\n  <data encoding=\"csv\">" + data + "</data>\n </layer>\n";
}

// Text runs from the top row down while y grows upward, so in a map 3 high the first line is y = 2
// and the last y = 0. The line break before the numbers adds no row.
TEST(TileMapReader, ReadsTheFirstRowAsTheTopAndAnyNonZeroIdAsFloor) {
    const TileDataGrid tiles = GridTMXReader::GenerateTileDataFromTMX("\n1,1,0,\n0,1,1,\n1,0,1\n", 3, 3);
    for (glm::ivec2 c : {glm::ivec2(0, 2), {1, 2}, {1, 1}, {2, 1}, {0, 0}, {2, 0}})
        EXPECT_TRUE(tiles(c.x, c.y).IsFree) << c.x << ", " << c.y;
    for (glm::ivec2 c : {glm::ivec2(2, 2), {0, 1}, {1, 0}}) EXPECT_FALSE(tiles(c.x, c.y).IsFree) << c.x << ", " << c.y;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(tiles(x, y).xPos, x);
            EXPECT_EQ(tiles(x, y).yPos, y);
            EXPECT_FALSE(tiles(x, y).SpawnWithGem);
        }
}

// A field that is no number takes no column, so the rest of its row moves left: 1,x,0,1 fills
// columns 0 to 2 with 1, 0, 1. Three fields are unreadable here, x, foo and bar, yet a single
// entry is logged.
TEST(TileMapReader, AnUnreadableFieldIsSkippedAndLoggedOnceForTheWholeText) {
    engine::LogCapture log;
    const TileDataGrid tiles = GridTMXReader::GenerateTileDataFromTMX("1,x,0,1\nfoo,0,bar,1,1\n", 3, 2);
    EXPECT_TRUE(tiles(0, 1).IsFree);
    EXPECT_FALSE(tiles(1, 1).IsFree) << "the 0 after x took its column";
    EXPECT_TRUE(tiles(2, 1).IsFree);
    EXPECT_FALSE(tiles(0, 0).IsFree);
    EXPECT_TRUE(tiles(1, 0).IsFree);
    EXPECT_TRUE(tiles(2, 0).IsFree);
    size_t wtf = 0;
    for (const auto& e : log.Entries()) wtf += e.text == "WTF";
    EXPECT_EQ(wtf, 1u);
}

// A signed zero is still wall and -3 is floor. 9000000000 does not fit in 32 bits and must still
// be read as a number other than zero.
TEST(TileMapReader, SpacesCarriageReturnsSignsAndLargeIdsAreNumbersAndTrailingCommasNothing) {
    engine::LogCapture log;
    const TileDataGrid tiles = GridTMXReader::GenerateTileDataFromTMX(" +0 , -3,\t7 ,\r\n9000000000,0,0,\r\n", 3, 2);
    EXPECT_FALSE(tiles(0, 1).IsFree);
    EXPECT_TRUE(tiles(1, 1).IsFree);
    EXPECT_TRUE(tiles(2, 1).IsFree);
    EXPECT_TRUE(tiles(0, 0).IsFree);
    EXPECT_FALSE(log.Contains("WTF"));
}

// The fourth number of the first row and the three of the third row make the 4 dropped cells. In
// the short text the missing rows are the lower ones, y = 1 and y = 0, whose cells still carry
// their own coordinates.
TEST(TileMapReader, CellsBeyondTheSizeAreDroppedAndMissingOnesStayWallsAtTheirOwnCell) {
    const GridTMXReader::Layer wide = GridTMXReader::ReadLayer("1,1,1,1\n1,1,1\n1,1,1\n", 3, 2);
    EXPECT_EQ(wide.droppedCells, 4) << "one column too many, one row too many";
    EXPECT_TRUE(wide.tiles(2, 1).IsFree);
    const TileDataGrid shortOne = GridTMXReader::GenerateTileDataFromTMX("1,1,1\n", 3, 3);
    EXPECT_TRUE(shortOne(0, 2).IsFree);
    EXPECT_EQ(shortOne(1, 0), TileData(1, 0));
}

struct BadFile {
    // Also the suffix of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::string text;
    const char* why;
};

class MalformedTileMaps : public ::testing::TestWithParam<BadFile> {};

TEST_P(MalformedTileMaps, AreRefusedWithTheirReason) {
    engine::LogCapture log;
    const TextAsset file{GetParam().name, GetParam().text};
    EXPECT_FALSE(GridTMXReader::GenerateTileDataFromTMX(&file));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().why)) << GetParam().name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("'") + GetParam().name + "'"));
}

// A missing width and a width in words share one reason. The huge map asks for 10,000,000,000
// cells, more than a 32-bit count holds. The last two show the file overload refusing surplus
// cells that ReadLayer drops and counts.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedTileMaps,
    ::testing::Values(BadFile{"not_xml", "<map width=", "not XML"},
                      BadFile{"no_map", "<level width=\"2\" height=\"1\">" + Layer("1,1\n") + "</level>", "no map"},
                      BadFile{"no_layer", Map("width=\"2\" height=\"1\"", "<data>1,1\n</data>"), "no layer"},
                      BadFile{"no_data", Map("width=\"2\" height=\"1\"", "<layer/>"), "no data"},
                      BadFile{"words", Map("width=\"two\" height=\"1\"", Layer("1,1\n")), "whole numbers"},
                      BadFile{"no_size", Map("height=\"1\"", Layer("1,1\n")), "whole numbers"},
                      BadFile{"zero", Map("width=\"0\" height=\"1\"", Layer("1,1\n")), "size out of"},
                      BadFile{"huge", Map("width=\"100000\" height=\"100000\"", Layer("1,1\n")), "size out of"},
                      BadFile{"long_row", Map("width=\"2\" height=\"1\"", Layer("1,1,1\n")), "beyond its size"},
                      BadFile{"extra_row", Map("width=\"2\" height=\"1\"", Layer("1,1\n1,1\n")), "beyond its size"}),
    [](const auto& info) { return std::string(info.param.name); });

// The layers differ in cell (0, 0) alone, so its being wall shows that the second layer was not
// read over the first.
TEST(TileMapReader, ReadsOnlyTheFirstDataOfAWellFormedMap) {
    const TextAsset file{"two_layers", Map("width=\"2\" height=\"1\"", Layer("\n0,1\n") + Layer("\n1,1\n"))};
    const auto tiles = GridTMXReader::GenerateTileDataFromTMX(&file);
    ASSERT_TRUE(tiles);
    EXPECT_FALSE((*tiles)(0, 0).IsFree);
    EXPECT_TRUE((*tiles)(1, 0).IsFree);
}

// The meaning of 0 is the reverse of a tile map's: here it is floor and 1 is wall. An unreadable
// field is logged and its cell is wall, and a text of blank lines gives no grid.
TEST(PlainTextReader, ReadsZeroAsFloorAndTwoAsAGemSizedByItsLines) {
    engine::LogCapture log;
    const auto tiles = GridBuilder::GenerateTileDataFromCSV("0,1,2\n1,0,x\n");
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->Width(), 3);
    EXPECT_EQ(tiles->Height(), 2);
    EXPECT_TRUE((*tiles)(0, 1).IsFree);
    EXPECT_FALSE((*tiles)(1, 1).IsFree);
    EXPECT_TRUE((*tiles)(2, 1).SpawnWithGem);
    EXPECT_TRUE((*tiles)(1, 0).IsFree);
    EXPECT_FALSE((*tiles)(2, 0).IsFree);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WTF"));
    EXPECT_FALSE(GridBuilder::GenerateTileDataFromCSV("\n\n"));
}

TEST(PlainTextReader, RefusesAGridLargerThanATileMapInsteadOfAllocatingIt) {
    constexpr int kSide = GridTMXReader::kMaxSide;
    auto text = [](int width, int height) {
        std::string line = "0";
        for (int i = 1; i < width; ++i) line += ",0";
        std::string out;
        for (int i = 0; i < height; ++i) out += line + "\n";
        return out;
    };
    const auto largest = GridBuilder::GenerateTileDataFromCSV(text(kSide, kSide));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->Width(), kSide);
    EXPECT_EQ(largest->Height(), kSide);
    // Each of these grids has only 257 cells, so the limit is on either side and not on the number
    // of cells.
    for (auto [width, height] : {std::pair{kSide + 1, 1}, std::pair{1, kSide + 1}}) {
        engine::LogCapture log;
        EXPECT_FALSE(GridBuilder::GenerateTileDataFromCSV(text(width, height))) << width << "x" << height;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "larger than 256x256")) << width << "x" << height;
    }
}

// ---- the builder ---------------------------------------------------------------

class LevelSource : public TintrollTest {
protected:
    LevelSource() : TintrollTest(Setup{.levels = {{"####", "#..#", "####"}}}) {}
    // The debug-build flag outlives the fixture, so it is put back here, where a failed assertion
    // cannot skip it.
    ~LevelSource() override { helper::DebugHelper::SetDebugBuild(false); }
    void PlayFile(std::shared_ptr<const TextAsset> file) {
        Data().firstLevels = {std::move(file)};
        Reload();
    }
};

TEST_F(LevelSource, NamesItsObjectAfterTheFileItRead) {
    EXPECT_EQ(Builder().object().Name(), "Grid 01_test");
    EXPECT_EQ(Grid().fieldSizeX, 4);
}

// The second map is well formed, but both its cells are wall. Each case ends in a generated grid
// 20 wide; rfind with position 0 tests for a prefix, since the seed in the name varies.
TEST_F(LevelSource, AMalformedFileOrOneWithoutFloorIsGeneratedInstead) {
    for (const std::string& text : {std::string("<map/>"), Map("width=\"2\" height=\"1\"", Layer("\n0,0\n"))}) {
        PlayFile(Asset("broken", text));
        EXPECT_EQ(Builder().object().Name().rfind("Grid generated ", 0), 0u) << Builder().object().Name();
        EXPECT_EQ(Grid().fieldSizeX, 20);
        EXPECT_GT(Manager().totalFreeTiles, 0);
    }
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "has no floor"));
}

TEST_F(LevelSource, ALevelWithoutAFileIsGeneratedFromTheClockSeed) {
    Data().firstLevels.clear();
    Data().loopLevels.clear();
    Reload();
    EXPECT_EQ(Builder().object().Name(), "Grid generated " + std::to_string(Builder().UsedSeed));
}

// Each switch overrides the argument: first a usable file is passed and a maze is generated
// anyway, then null is passed and the map comes from tmxFile.
TEST_F(LevelSource, TheDevelopmentSwitchesActOnlyInADebugBuild) {
    Builder().UseGenerationAlgorithm = true;
    helper::DebugHelper::SetDebugBuild(true);
    Builder().GenerateGrid(Data().firstLevels.front(), EFieldRotation::_360);
    EXPECT_EQ(Builder().object().Name().rfind("Grid generated ", 0), 0u);
    Builder().UseGenerationAlgorithm = false;
    Builder().UseTestTmx = true;
    Builder().tmxFile = Asset("test_map", Map("width=\"3\" height=\"1\"", Layer("\n1,1,1\n")));
    Builder().GenerateGrid(nullptr, EFieldRotation::_360);
    EXPECT_EQ(Builder().object().Name(), "Grid test_map");
    EXPECT_EQ(Grid().fieldSizeX, 3);
}

// Inside the ring of a 20 by 15 grid are 18 * 13 = 234 cells; one of them, (10, 10), is wall,
// which leaves 233.
TEST_F(LevelSource, TheTestMazeIsAllFloorInsideTheRingButOneDiagonalCell) {
    TileDataGrid tiles;
    Builder().GenerateTestMaze(tiles);
    EXPECT_EQ(tiles.Width(), 20);
    EXPECT_EQ(tiles.Height(), 15);
    EXPECT_EQ(tiles.FloorCount(), 18 * 13 - 1);
    EXPECT_FALSE(tiles(10, 10).IsFree);
    EXPECT_FALSE(tiles(0, 5).IsFree);
}

}  // namespace
}  // namespace tintroll::test
