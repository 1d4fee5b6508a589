#pragma once
// BallVornel on a headless runtime: the launcher's services in their own surviving object, the game's
// physics settings, an in-memory store, a settable clock, and the scene "GameMain" loaded.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {
class Object;
}

namespace ballvornel {

class GameContent;
class GameLogicSeparated;
class Stage;

namespace test {

class BallVornelTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // `level` is stored as the level preference before the scene loads (0 stores nothing); `mapLevel`
    // is the level the level map picked (0: none).
    explicit BallVornelTest(int level = 0, int mapLevel = 0, glm::ivec2 screen = {540, 960});
    // Puts the ball into the current shape's goal hole.
    void DropIntoGoal();
    // Drops the ball through every goal until the level is cleared.
    void ClearLevel();
    // The ball falls off the current shape and is lost.
    void LoseBall();
    ~BallVornelTest() override;

    void Step(int frames = 1);
    void RunSeconds(float seconds);
    bool Click(const std::string& name);
    void StartPlay();
    // The network's answer to the next script word ("video-ready", "reward"...).
    void Ads(const std::string& word);
    std::string Toast() const;

    GameContent& Content() const;
    GameLogicSeparated& Logic() const;
    Stage* CurrentStage() const;
    glm::vec3 BallPosition() const;
    engine::Object* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;

    engine::LogCapture capture_;
    engine::Runtime rt_;
};

}  // namespace test
}  // namespace ballvornel
