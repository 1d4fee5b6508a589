// Every level text loads, names templates that exist, and lands the ball on each shape; every shape can
// be passed, flat and tilted, from its landing point into its goal hole; gems stand on the shapes; the
// gem table matches the gems the templates carry; the committed texts are what the generator writes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ball_flood.h"
#include "template_world.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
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
using test::BallFlood;

// Tilts under which a shape is flooded besides lying flat: each way a player leans it to roll the ball.
const glm::vec3 kTilts[] = {{0, 0, 0}, {15, 0, 0}, {-15, 0, 0}, {0, 0, 15}, {0, 0, -15}};

std::string Describe(glm::vec3 tilt) {
    std::ostringstream s;
    s << "tilted (" << tilt.x << ", " << tilt.z << ")";
    return s.str();
}

// Why a ball landing on the kind cannot pass it, or empty when it can: from the landing point it rolls
// into the goal hole flat and under every tilt, the hole lets it fall clear through, no goal volume
// waits at the landing point, and every gem can be touched. On the level's last shape the goal floor
// closes the hole as well: a ball dropped into the hole comes to rest on it inside the goal volume.
// Floods are slow, so each answer is kept for the run.
const std::string& Unpassable(const std::string& kind, bool goalShape, engine::Runtime& rt) {
    static std::map<std::pair<std::string, bool>, std::string> answers;
    auto known = answers.find({kind, goalShape});
    if (known != answers.end()) return known->second;
    std::string why = goalShape ? Unpassable(kind, false, rt) : "";
    engine::Object* shape = StageBuilder::GenerateShape(kind, nullptr);
    engine::Transform* floor = shape ? shape->transform().Find("container/GoalBottom") : nullptr;
    engine::Transform* goal = shape ? shape->transform().Find("container/Goal") : nullptr;
    if (!shape || !floor || !goal) {
        why = "no template with a goal and its floor";
    } else if (goalShape) {
        shape->transform().SetPosition({0, -300, 0});
        rt.Step(0.02f);
        engine::RaycastHit hit;
        glm::vec3 above = goal->Position() + glm::vec3(0, 1, 0);
        if (!engine::Physics::SphereCast(above, kBallRadius, {0, -1, 0}, &hit, 3) ||
            &hit.collider->object() != &floor->object()) {
            why += "the goal floor does not catch the ball; ";
        } else {
            std::vector<engine::Collider*> touched =
                engine::Physics::OverlapSphere(above + glm::vec3(0, -hit.distance, 0), kBallRadius,
                                               engine::Physics::kAllLayers, engine::QueryTriggers::Include);
            if (std::find(touched.begin(), touched.end(), goal->object().GetComponent<engine::Collider>()) ==
                touched.end())
                why += "a ball on the goal floor is outside the goal volume; ";
        }
    } else {
        floor->object().SetActive(false);
        shape->transform().SetPosition({0, -300, 0});
        rt.Step(0.02f);
        for (glm::vec3 tilt : kTilts) {
            shape->transform().SetEulerAngles(tilt);
            BallFlood flood(*shape, kBallRadius);
            std::string at = " (" + Describe(tilt) + ")";
            if (!flood.LandingFree())
                why += "the landing point holds no ball" + at + "; ";
            else if (flood.LandingTouchesGoal())
                why += "a goal volume sits at the landing point" + at + "; ";
            else if (!flood.ReachesGoal())
                why += "the goal hole is out of reach" + at + "; ";
            else if (!flood.FallsThroughGoal())
                why += "the goal hole does not let the ball fall through" + at + "; ";
            const std::vector<bool>& gems = flood.GemsReached();
            for (size_t g = 0; g < gems.size(); ++g)
                if (!gems[g]) why += "gem " + std::to_string(g) + " is out of reach" + at + "; ";
        }
    }
    if (shape) engine::DestroyImmediate(shape);
    return answers.emplace(std::make_pair(kind, goalShape), why).first->second;
}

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

// A gem stands on the top of its shape, not beside it in the air.
TEST_F(ContentTest, EveryGemStandsOnTheTopOfItsShape) {
    for (const ShapeKind& kind : ShapeKinds()) {
        engine::Object* shape = StageBuilder::GenerateShape(kind.name, nullptr);
        shape->transform().SetPosition({0, -200, 0});
        rt_.Step(0.02f);
        for (Crystal* gem : shape->GetComponentsInChildren<Crystal>(true)) {
            engine::RaycastHit hit;
            glm::vec3 at = gem->transform().Position();
            ASSERT_TRUE(engine::Physics::Raycast(at, {0, -1, 0}, &hit, 1.0f))
                << kind.name << " gem at " << at.x << " " << at.z;
            EXPECT_NEAR(hit.distance, 0.45f, 0.05f) << kind.name;
        }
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

TEST_F(ContentTest, EveryKindLetsTheBallRollFromItsLandingIntoItsGoalHoleFlatAndTilted) {
    for (const ShapeKind& kind : ShapeKinds()) {
        EXPECT_EQ(Unpassable(kind.name, false, rt_), "") << kind.name;
        EXPECT_EQ(Unpassable(kind.name, true, rt_), "") << kind.name << " as the goal shape";
    }
}

// The ball lands on every shape at its origin, whatever the turn of its line, so a level is passable
// when each of its shapes is, the last one with its goal floor up.
TEST_F(ContentTest, EveryShapeOfEveryLevelIsPassable) {
    for (int level = 1; level <= 999; ++level) {
        const std::optional<StageInfo>& info = StageBuilder::CachedStageInfo(level);
        ASSERT_TRUE(info.has_value()) << "level " << level;
        const std::vector<ShapeInfo>& shapes = info->shapeList;
        for (size_t i = 0; i < shapes.size(); ++i)
            ASSERT_EQ(Unpassable(shapes[i].name, i + 1 == shapes.size(), rt_), "")
                << "level " << level << " shape " << i << " " << shapes[i].name;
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
