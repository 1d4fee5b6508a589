// The game's own content: every tile map the levels use loads and can be painted whole from its
// start; the files are what the level tool writes; every theme, scheme and template is there.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "paint_solver.h"
#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "games/tintroll/grid/tile_data.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/levels/grid_tmx_reader.h"
#include "games/tintroll/levels/text_asset.h"
#include "games/tintroll/scene/templates.h"
#include "games/tintroll/themes/color_scheme_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_data.h"

namespace tintroll::test {
namespace {

// Gathers the first, loop and pinned levels in that order into a list of its own, leaving the
// manager's lists untouched. A file used in several places appears several times, and null entries
// are kept for the caller to check.
std::vector<std::shared_ptr<const TextAsset>> EveryLevelFile(const DataManager& data) {
    std::vector<std::shared_ptr<const TextAsset>> files = data.firstLevels;
    files.insert(files.end(), data.loopLevels.begin(), data.loopLevels.end());
    for (const PredefinedLevel& p : data.predefinedLevels) files.push_back(p.textAsset);
    return files;
}

class ContentTest : public TintrollTest {};

TEST_F(ContentTest, TheListsHoldThirtyFirstLevelsAtLeastTenLoopLevelsAndPinnedOnesPastThem) {
    EXPECT_GE(Data().firstLevels.size(), 30u);
    EXPECT_GE(Data().loopLevels.size(), 10u);
    ASSERT_FALSE(Data().predefinedLevels.empty());
    std::set<int> pinned;
    for (const PredefinedLevel& p : Data().predefinedLevels) {
        EXPECT_TRUE(p.textAsset) << p.targetLevel;
        // Pinned numbers have to lie past the first list: with 30 first levels, 31 is the lowest
        // allowed. The insertion below reports false for a number already seen, which catches two
        // files pinned to the same level.
        EXPECT_GT(p.targetLevel, static_cast<int>(Data().firstLevels.size())) << "a pinned level replaces no first level";
        EXPECT_TRUE(pinned.insert(p.targetLevel).second) << "two files pinned to " << p.targetLevel;
    }
}

TEST_F(ContentTest, EveryTileMapLoadsAndPaintsWholeFromItsStartWithNoWayToGetStuck) {
    // Drops what was logged while the fixture started, so the count at the end covers only the
    // loading of these maps.
    capture_.Clear();
    for (const auto& file : EveryLevelFile(Data())) {
        ASSERT_TRUE(file);
        const std::optional<TileDataGrid> tiles = GridTMXReader::GenerateTileDataFromTMX(file.get());
        ASSERT_TRUE(tiles) << file->name;
        const Maze maze = MazeOf(*tiles);
        // A maze without floor has no start, so this stops the test before StartOf is dereferenced
        // below.
        ASSERT_GT(maze.FloorCount(), 0) << file->name;
        // Painting whole and having no traps are separate demands: a maze may have a route that
        // paints everything and still let a wrong slide lead to where the rest can no longer be
        // reached.
        const Painting p = Examine(maze, *StartOf(maze));
        EXPECT_TRUE(p.whole) << file->name;
        EXPECT_TRUE(p.noTraps) << file->name;
        EXPECT_TRUE(PaintingSlides(maze, *StartOf(maze))) << file->name;
    }
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ContentTest, TheFirstLevelsGrowFromAFewSlidesToLongMazes) {
    std::vector<size_t> slides, floor;
    for (const auto& file : Data().firstLevels) {
        // The map is dereferenced unchecked here; that each one loads is checked by the test
        // before this one.
        const Maze maze = MazeOf(*GridTMXReader::GenerateTileDataFromTMX(file.get()));
        slides.push_back(PaintingSlides(maze, *StartOf(maze))->size());
        floor.push_back(static_cast<size_t>(maze.FloorCount()));
    }
    EXPECT_LE(slides.front(), 3u);
    EXPECT_LE(floor.front(), 8u);
    // Each third of the list asks for more than the one before it.
    auto mean = [](const std::vector<size_t>& v, size_t from, size_t to) {
        // Averages the entries from `from` up to but not including `to`. The range must not be
        // empty, and the division is done in doubles so that a small rise between thirds is not
        // rounded away.
        size_t sum = 0;
        for (size_t i = from; i < to; ++i) sum += v[i];
        return static_cast<double>(sum) / static_cast<double>(to - from);
    };
    const size_t n = slides.size();
    // With 30 levels the thirds are 0 to 9, 10 to 19 and 20 to 29. The slides have to rise from
    // each third to the next, the floor only from the first to the last.
    EXPECT_LT(mean(slides, 0, n / 3), mean(slides, n / 3, 2 * n / 3));
    EXPECT_LT(mean(slides, n / 3, 2 * n / 3), mean(slides, 2 * n / 3, n));
    EXPECT_LT(mean(floor, 0, n / 3), mean(floor, 2 * n / 3, n));
}

TEST_F(ContentTest, ThreeThemesEachWithTemplatesAndColourSchemesForEveryLevel) {
    std::set<std::string> ids;
    for (const auto& theme : Data().themes) {
        ids.insert(theme->id);
        EXPECT_TRUE(theme->playerViewTemplate) << theme->id;
        EXPECT_TRUE(theme->tileTemplate) << theme->id;
        EXPECT_TRUE(theme->themeMaterialManagerTemplate) << theme->id;
        ASSERT_TRUE(theme->ColorSchemeManager);
        EXPECT_FALSE(theme->ColorSchemeManager->firstColorSchemes.empty()) << theme->id;
        EXPECT_FALSE(theme->ColorSchemeManager->loopColorSchemes.empty()) << theme->id;
        // The largest int lies past any list of first schemes, so it has to be served from the
        // loop schemes, and arithmetic on the level must not overflow on the way.
        for (int level : {0, 1, 5, 100, 2147483647}) {
            const auto scheme = theme->ColorSchemeManager->GetColorScheme(level);
            ASSERT_TRUE(scheme);
            // The worm theme needs at least two painted colours in each scheme, the others one.
            EXPECT_GE(scheme->paintedColors.size(), theme->id == "worm" ? 2u : 1u) << theme->id;
        }
    }
    // Comparing whole sets catches a missing theme as well as one too many, though not two themes
    // with the same id.
    EXPECT_EQ(ids, (std::set<std::string>{"plain", "disco", "worm"}));
    EXPECT_EQ(Data().newDefaultThemeData->id, "plain");
    EXPECT_TRUE(Data().originalThemeData);
}

TEST_F(ContentTest, EveryTemplateBuilds) {
    std::vector<const engine::Template*> all = {engine::Templates::Find(templates::kGem),
                                                engine::Templates::Find(templates::kSouthBorder)};
    for (const auto& theme : Data().themes)
        all.insert(all.end(), {theme->playerViewTemplate, theme->tileTemplate, theme->themeMaterialManagerTemplate});
    for (const engine::Template* t : all) {
        ASSERT_TRUE(t);
        engine::Object* o = t->Build();
        ASSERT_TRUE(o) << t->Path();
        // Each object goes at once, so the next template is built without the earlier ones
        // standing in the scene.
        engine::DestroyImmediate(o);
    }
}

std::string Read(const std::filesystem::path& p) {
    // Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LevelFiles, AreWhatTheLevelToolWrites) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("tintroll_levels_check-" + std::to_string(::getpid()));
    // The process id in the name keeps test runs at the same time apart; clearing the directory
    // removes leftovers of an earlier process with the same id, which would otherwise count as
    // written files.
    std::filesystem::remove_all(out);
    // The paths are quoted for the shell because they may contain spaces. The tool's normal output
    // is dropped, but its errors still reach the test log, and python3 has to be on the path.
    const std::string command = "python3 \"" ARCADE_SOURCE_DIR "/tools/tintroll_levels/generate.py\" \"" +
                                out.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::filesystem::path committed = std::filesystem::path(ARCADE_SOURCE_DIR) / "assets/tintroll/levels";
    std::set<std::string> written, kept;
    // This pass goes from the tool's output to the committed files, so it finds changed contents
    // but cannot see a committed file that the tool no longer writes. The second pass collects
    // those names, and comparing the two sets covers both directions.
    for (const auto& e : std::filesystem::recursive_directory_iterator(out))
        if (e.is_regular_file()) {
            const auto rel = std::filesystem::relative(e.path(), out);
            written.insert(rel.string());
            EXPECT_EQ(Read(e.path()), Read(committed / rel)) << rel;
        }
    for (const auto& e : std::filesystem::recursive_directory_iterator(committed))
        if (e.is_regular_file()) kept.insert(std::filesystem::relative(e.path(), committed).string());
    EXPECT_EQ(written, kept) << "no file the tool does not write";
    EXPECT_EQ(written.size(), 45u);
    std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace tintroll::test
