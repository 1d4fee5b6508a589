#pragma once
// Tintroll on a headless runtime, entered from the launcher's entry: a silent log, an in-memory
// store, a phone-sized screen, the launcher's services, and frames at a fixed dt. Play goes through
// the engine's input: swipes of the first finger, held keys, taps at screen points.
//
// A test may give its own levels: tile-map drawings ('#' wall, '.' floor, top row first) become the
// first levels of an asset folder of its own, which the scene then plays.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "helper_library/input/e_direction.h"

namespace engine {
class Object;
}

namespace tintroll {

class DataManager;
class GameConfig;
class GridBuilder;
class GridManager;
class Player;
class PlayerAccount;
class Tile;
class TintrollGrid;
class TintrollPlayerController;
class WorldManager;

namespace test {

// The tile-map text of a drawing, as the level tool writes it.
std::string TileMapOf(const std::vector<std::string>& rows);

class TintrollTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    struct Setup {
        // Stored before the scene loads.
        std::optional<int> level = std::nullopt;
        // Drawings of the first levels; empty plays the game's own levels.
        std::vector<std::vector<std::string>> levels = {};
        // Of the game's own loop levels, when levels are given: none.
        bool loopLevels = false;
        glm::ivec2 screen{540, 960};
    };

    TintrollTest();
    explicit TintrollTest(Setup setup);
    ~TintrollTest() override;

    void Step(int frames = 1);
    void RunSeconds(float seconds);
    // Until the ball is idle (or the time is out).
    void WaitForRest(float seconds = 2);

    // A straight drag of the first finger from the screen centre, `length` of the screen height
    // long, over `frames` frames, then released.
    void Swipe(helper::EDirection d, float length = 0.1f, int frames = 4);
    // A swipe, then the wait until the ball rests again.
    void Slide(helper::EDirection d);
    void Tap(glm::vec2 fraction);
    void HoldKey(const std::string& name);
    void ReleaseKey(const std::string& name);
    bool Click(const std::string& name);
    // Loads "_GameScene" again, as the next level does.
    void Reload();

    WorldManager& World() const;
    TintrollGrid& Grid() const;
    GridManager& Manager() const;
    GridBuilder& Builder() const;
    Player& Ball() const;
    TintrollPlayerController& Controller() const;
    PlayerAccount& Account() const;
    DataManager& Data() const;
    GameConfig& Config() const;
    Tile* TileAt(int x, int y) const;
    // The ball's cell.
    glm::ivec2 BallCell() const;
    int PaintedCount() const;
    engine::Object* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    // The screen point, in fractions, where a world point is drawn.
    glm::vec2 ScreenFractionOf(glm::vec3 world) const;

    engine::LogCapture capture_;
    engine::Runtime rt_;

private:
    void WriteLevels(const Setup& setup);
    std::filesystem::path assets_;
    std::filesystem::path previousRoot_;
};

}  // namespace test
}  // namespace tintroll
