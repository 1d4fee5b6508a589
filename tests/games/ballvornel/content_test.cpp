// Every level text loads, names templates that exist, and lands the ball on each shape; the gem table
// matches the gems the templates carry; the committed texts are what the generator writes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "template_world.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/content/play_templates.h"
#include "games/ballvornel/content/shape_catalogue.h"
#include "games/ballvornel/gems/crystal.h"
#include "games/ballvornel/level/gem_table.h"
#include "games/ballvornel/level/level_text.h"
#include "games/ballvornel/level/stage_builder.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {
namespace {

using ContentTest = test::TemplateWorldTest;

TEST_F(ContentTest, TheCatalogueHasAtLeastTwelveKindsEachWithAGoalAFloorAndAFlagMarker) {
    EXPECT_GE(ShapeKinds().size(), 12u);
    for (const ShapeKind& kind : ShapeKinds()) {
        engine::Object* shape = StageBuilder::GenerateShape(kind.name, nullptr);
        ASSERT_NE(shape, nullptr) << kind.name;
        EXPECT_NE(shape->GetComponent<StageShape>(), nullptr) << kind.name;
        for (const char* part :
             {"container", "container/Goal", "container/GoalBottom", "container/FlagPosition"})
            EXPECT_NE(shape->transform().Find(part), nullptr) << kind.name << " " << part;
        EXPECT_EQ(static_cast<int>(shape->GetComponentsInChildren<Crystal>(true).size()), kind.gems)
            << kind.name;
        engine::DestroyImmediate(shape);
    }
}

// The ball lands centred over a shape's origin; it counts as landed 0.5 above it, so the surface there
// must lie no higher than 0.5 minus the ball's radius.
TEST_F(ContentTest, EveryShapeCarriesTheBallAtItsOrigin) {
    for (const ShapeKind& kind : ShapeKinds()) {
        engine::Object* shape = StageBuilder::GenerateShape(kind.name, nullptr);
        shape->transform().SetPosition({0, -200, 0});
        rt_.Step(0.02f);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast({0, -190, 0}, {0, -1, 0}, &hit, 20)) << kind.name;
        float surface = hit.point.y + 200;
        EXPECT_LE(surface, 0.5f - kBallRadius) << kind.name;
        EXPECT_GE(surface, -0.05f) << kind.name;
        engine::DestroyImmediate(shape);
    }
}

TEST_F(ContentTest, EveryLevelBuildsAndTheGemTableCountsItsGems) {
    std::map<std::string, int> gems;
    for (const ShapeKind& kind : ShapeKinds()) gems[kind.name] = kind.gems;
    std::optional<std::string> tableText = engine::Resources::LoadText(kGemTablePath);
    ASSERT_TRUE(tableText.has_value());
    std::map<int, int> table = ParseGemTable(*tableText);
    int previousCount = 0;
    for (int level = 1; level <= 999; ++level) {
        const std::optional<StageInfo>& info = StageBuilder::CachedStageInfo(level);
        ASSERT_TRUE(info.has_value()) << "level " << level;
        ASSERT_FALSE(info->shapeList.empty()) << "level " << level;
        int placed = 0;
        for (const ShapeInfo& shape : info->shapeList) {
            ASSERT_TRUE(gems.count(shape.name)) << "level " << level << " names " << shape.name;
            EXPECT_EQ(shape.crystal, gems[shape.name]) << "level " << level;
            placed += gems[shape.name];
        }
        EXPECT_EQ(table[level], placed) << "level " << level;
        EXPECT_EQ(StageBuilder::BuildableLevel(level), level);
        EXPECT_GE(static_cast<int>(info->shapeList.size()), previousCount) << "levels never get shorter";
        previousCount = static_cast<int>(info->shapeList.size());
    }
    EXPECT_EQ(StageBuilder::CachedStageInfo(1)->shapeList.size(), 3u);
    EXPECT_GT(StageBuilder::CachedStageInfo(999)->shapeList.size(), 3u);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ContentTest, TheCommittedLevelsAreWhatTheGeneratorWrites) {
    // One folder per process, so a second copy of the suite running beside this one never shares it.
    std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("ballvornel_levels_check-" + std::to_string(::getpid()));
    std::filesystem::remove_all(out);
    std::string command = "python3 \"" ARCADE_SOURCE_DIR "/tools/ballvornel_levels/generate.py\" \"" +
                          out.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    std::filesystem::path committed = std::filesystem::path(ARCADE_SOURCE_DIR) / "assets/ballvornel/Level3";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        EXPECT_EQ(read(entry.path()), read(committed / entry.path().filename())) << entry.path().filename();
        ++files;
    }
    EXPECT_EQ(files, 1000);
    std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace ballvornel
