// The spawner and the backdrop on their own: an empty template list, and the backdrop's tiles.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "engine/tree/world.h"
#include "floatara_fixture.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/screens/background_controller.h"
#include "games/floatara/util/quillo_utils.h"

namespace floatara::test {
namespace {

using engine::Object;

// The spawner is built with no section templates registered, so start() has nothing to draw from.
// It must log the error and stay idle instead of failing.
TEST_F(FloataraWorldTest, AnEmptyTemplateListIsLoggedAndNothingSpawns) {
    auto* spawner = Object::Create("Spawner")->AddComponent<Spawner>();
    spawner->start();
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "No section templates"));
    EXPECT_FALSE(spawner->IsSpawning());
    RunGameSeconds(Spawner::kPeriod * 2);
    // Two periods would leave time for a spawn. The single root is the spawner's own object.
    EXPECT_EQ(engine::SceneManager::ActiveScene()->RootObjects().size(), 1u);
}

class BackgroundTest : public FloataraWorldTest {
protected:
    BackgroundTest() {
        engine::Templates::Register("test/tile", [] {
            Object* tile = Object::Create("Tile");
            tile->AddComponent<engine::SpriteRenderer>();
            Object::Create("Grad", tile)->AddComponent<engine::SpriteRenderer>();
            Object::Create("TopBorder", tile)->SetActive(false);
            Object::Create("BotBorder", tile)->SetActive(false);
            return tile;
        });
        engine::World::Current().BeginBatch();
        background_ = Object::Create("Background")->AddComponent<BackgroundController>();
        background_->backgroundTemplate = engine::Templates::Find("test/tile");
        engine::World::Current().EndBatch();
    }
    // Reads the tile's own sprite, or that of the named child. The child must exist, since the
    // result of Find is used unchecked.
    engine::Color Colour(Object* o, const char* child = nullptr) const {
        if (child) o = &o->transform().Find(child)->object();
        return o->GetComponent<engine::SpriteRenderer>()->GetColor();
    }
    BackgroundController* background_ = nullptr;
};

TEST_F(BackgroundTest, TilesStackUpAndEachGradientStartsWhereTheLastEnded) {
    EXPECT_EQ(background_->bottom, QuilloUtils::Color(243, 207, 212));
    for (int i = 0; i < 6; ++i) {
        // Taken before the spawn, because spawnBackground moves bottom on to the colour the next
        // tile starts from.
        engine::Color before = background_->bottom;
        background_->spawnBackground();
        Object* tile = background_->object().Children().back().get();
        // Tiles are 12 apart: the first sits at 12.83, the second at 24.83, the sixth at 72.83.
        EXPECT_FLOAT_EQ(tile->transform().LocalPosition().y, i * 12.0f + 12.83f);
        bool border = tile->transform().Find("TopBorder")->object().ActiveSelf();
        EXPECT_EQ(tile->transform().Find("BotBorder")->object().ActiveSelf(), border);
        // A border may or may not appear, so both outcomes are accepted, but an even tile with one
        // fails. A bordered tile is one flat colour: its body and its gradient match.
        if (border) {
            EXPECT_EQ(i % 2, 1) << "only odd tiles carry a border band";
            EXPECT_EQ(Colour(tile), QuilloUtils::Color(230, 88, 82));
            EXPECT_EQ(Colour(tile, "Grad"), QuilloUtils::Color(230, 88, 82));
        } else {
            EXPECT_EQ(Colour(tile, "Grad"), before);
            EXPECT_EQ(Colour(tile), background_->bottom) << "the next tile starts from this one's top";
        }
    }
    EXPECT_EQ(background_->index, 6);
}

TEST_F(BackgroundTest, ItsRoutineLaysATileAtOnceThenEveryEighteenSeconds) {
    background_->StartRoutine(background_->spawner());
    EXPECT_EQ(background_->index, 1);
    // Just short of the 18 second interval there is still one tile; 0.2 later, at 18.1, there are
    // two.
    RunGameSeconds(17.9f);
    EXPECT_EQ(background_->index, 1);
    RunGameSeconds(0.2f);
    EXPECT_EQ(background_->index, 2);
}

TEST_F(BackgroundTest, ScrollsOnlyDuringPlayAtTheSectionsFallSpeed) {
    RunGameSeconds(1);
    EXPECT_FLOAT_EQ(background_->transform().Position().y, 0);
    FloataraGameController::running = true;
    engine::Time::SetTimeScale(1.2f);
    double start = engine::Time::State().time;
    RunGameSeconds(2);
    // The distance is checked against the engine's own clock, not the requested two seconds, as
    // stepping may overshoot. An elapsed time of 2 gives -4.02.
    double elapsed = engine::Time::State().time - start;
    EXPECT_NEAR(background_->transform().Position().y, -2.01 * elapsed, 0.05);
}

TEST_F(BackgroundTest, TilesFarBelowAreDroppedAndASecondBackgroundGoes) {
    background_->spawnBackground();
    engine::Ref<Object> first(background_->object().Children().front().get());
    // The first tile, at local 12.83, lands at -27.17 and is under the limit when the next one is
    // laid.
    background_->transform().SetPosition({0, -40, 0});
    background_->spawnBackground();
    Step();
    EXPECT_FALSE(first) << "below -20";
    engine::World::Current().BeginBatch();
    Object* copy = Object::Create("Background2");
    copy->AddComponent<BackgroundController>();
    engine::World::Current().EndBatch();
    // The Ref turns false once its object is destroyed, so it can be tested after the step where a
    // raw pointer could not.
    engine::Ref<Object> second(copy);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(BackgroundController::Instance(), background_);
}

}  // namespace
}  // namespace floatara::test
