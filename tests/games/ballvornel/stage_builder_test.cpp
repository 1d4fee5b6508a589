// What the builder does with texts it cannot use, and the tall-screen shadow rule of its shapes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "template_world.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/level/stage_builder.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {
namespace {

namespace fs = std::filesystem;

class StageBuilderTest : public test::TemplateWorldTest {
protected:
    // The files are written before the asset root points at them, and the cache is cleared last,
    // so that no level read by an earlier test answers for these. Level 1 is usable, 2 has a word
    // for a number, 3 names an unknown shape and 4 begins with an empty line; 5 is deliberately
    // absent.
    StageBuilderTest() {
        previousRoot_ = engine::Resources::AssetRoot();
        // The process id keeps test processes running side by side out of each other's folders.
        root_ = fs::temp_directory_path() / ("ballvornel-levels-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "ballvornel/Level3");
        Write(1, "level 1\nDisc 0 1\nSquare 90 2\n");
        Write(2, "level 2\nDisc 0 1\nSquare ninety 2\n");
        Write(3, "level 3\nDisc 0 1\nNope 0 0\n");
        Write(4, "\nDisc 0 1\n");
        engine::Resources::SetAssetRoot(root_);
        StageBuilder::ClearCache();
    }
    // The old root comes back before the folder is deleted, and the cache is cleared so that these
    // levels do not leak into later tests. The screen is reset because the shadow cases change the
    // window size.
    ~StageBuilderTest() override {
        engine::Resources::SetAssetRoot(previousRoot_);
        StageBuilder::ClearCache();
        fs::remove_all(root_);
        engine::Screen::Reset();
    }
    void Write(int level, const char* text) {
        // The stream is a temporary: it closes at the end of the statement, so the text is on disk
        // before a builder reads it.
        std::ofstream(root_ / "ballvornel/Level3" / (std::to_string(level) + ".txt")) << text;
    }

    fs::path root_, previousRoot_;
};

struct FallbackCase {
    int level;
    const char* logged;
};

class FallbackTest : public StageBuilderTest, public testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackTest, AnUnusableLevelIsLoggedAndLevelOneIsBuilt) {
    StageBuilder builder;
    EXPECT_EQ(StageBuilder::BuildableLevel(GetParam().level), 1);
    // Checked before Build is called, so asking for the buildable level must already log the
    // reason.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, GetParam().logged));
    engine::Object* stage = engine::Object::Create("Holder")->AddComponent<StageBuilder>()->Build(
        GetParam().level, 0, false, "Pattern1", nullptr, nullptr);
    ASSERT_NE(stage, nullptr);
    // Two shapes are the Disc and the Square of level 1.
    EXPECT_EQ(stage->GetComponent<Stage>()->GetShapeNum(), 2);
}

INSTANTIATE_TEST_SUITE_P(Texts, FallbackTest,
                         testing::Values(FallbackCase{2, "Level line cannot be read"},
                                         FallbackCase{3, "Shape not found.name=Nope"},
                                         FallbackCase{4, "Level has no shapes. level=4"},
                                         FallbackCase{5, "Level not found. level=5"}));

// Not an empty stage behind TAP TO START: a single goal shape the player can still clear.
TEST_F(StageBuilderTest, WithoutAUsableLevelOneASingleShapeIsBuilt) {
    // Nothing has read level 1 since the cache was cleared, so its removal is noticed. Level 2 is
    // unusable too, which leaves the builder no text to fall back on.
    fs::remove(root_ / "ballvornel/Level3/1.txt");
    auto* builder = engine::Object::Create("Holder")->AddComponent<StageBuilder>();
    engine::Object* stage = builder->Build(2, 0, false, "Pattern1", nullptr, nullptr);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetComponent<Stage>()->GetShapeNum(), 1);
    EXPECT_TRUE(stage->GetComponent<Stage>()->CurrentShape()->IsGoalShape());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Level 1 cannot be built; a single"));
}

TEST_F(StageBuilderTest, TheStartShapeIsClampedToTheLevel) {
    auto* builder = engine::Object::Create("Holder")->AddComponent<StageBuilder>();
    // Level 1 has two shapes, at indices 0 and 1; a start at 7 ends up on the last, 1.
    engine::Object* stage = builder->Build(1, 7, false, "Pattern1", nullptr, nullptr);
    EXPECT_EQ(stage->GetComponent<Stage>()->GetCurrentIndex(), 1);
}

struct ShadowCase {
    int width, height;
    bool shadows;
};

class ShadowTest : public StageBuilderTest, public testing::WithParamInterface<ShadowCase> {};

// The size is set before the shape is generated, and the renderers are checked with no frame in
// between: the choice is made while generating.
TEST_P(ShadowTest, ShapesReceiveShadowsExceptOnTheTallScreen) {
    engine::Screen::SetWindowSize(GetParam().width, GetParam().height);
    engine::Object* shape = StageBuilder::GenerateShape("Disc", nullptr);
    for (auto* r : shape->GetComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_EQ(r->ReceiveShadows(), GetParam().shadows) << r->object().Name();
}

// The rule holds for exactly 1125 by 2436. One pixel less in width or one more in height, and the
// shapes receive shadows again.
INSTANTIATE_TEST_SUITE_P(Screens, ShadowTest,
                         testing::Values(ShadowCase{1125, 2436, false}, ShadowCase{1124, 2436, true},
                                         ShadowCase{1125, 2437, true}));

}  // namespace
}  // namespace ballvornel
