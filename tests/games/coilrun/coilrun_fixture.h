#pragma once
// Coilrun on a headless runtime, entered the way the launcher enters it: the launcher's services
// survive in their own object, "scene_Coilrun" is loaded through the launcher's entry, the store is
// in memory, the screen is 450 x 800 and frames run at a fixed dt.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {
class Object;
}

namespace coilrun {
class Ball;
class BallSnake;
class Block;
}  // namespace coilrun

namespace coilrun::test {

// What the game keeps in statics, back to a fresh app's values.
void ResetGameStatics();

class CoilrunTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    CoilrunTest();
    ~CoilrunTest() override;

    void Step(int frames = 1);
    void RunSeconds(float seconds);
    bool Click(const std::string& name);
    void Ads(const std::string& word);

    // A finger down and up at a point given as shares of the screen, origin bottom-left.
    void TapAt(glm::vec2 share);
    void Down(glm::vec2 screen);
    void Move(glm::vec2 screen);
    void Up(glm::vec2 screen);
    glm::vec2 ScreenOf(glm::vec3 world) const;

    // A player who only drags: it reads the next rows as anyone at the screen would (blocks and
    // their numbers, pick-ups, walls) and steers the head with one finger, lifting it and touching
    // again near the middle when the finger would leave the screen. Plays until the game is over or
    // that much game time has passed; returns the score.
    int Pilot(float seconds);

    // The first tap, on the middle of the screen.
    void StartPlay();
    // A block from the block pool, placed and numbered.
    Block* PlaceBlock(glm::vec3 at, int value);
    // The head lost on `block` until no ball is left.
    void LoseEveryBall(Block& block);

    engine::Object* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    BallSnake& Snake() const;
    glm::vec3 HeadAt() const;

    engine::LogCapture capture_;
    engine::Runtime rt_;
    engine::Object* services_ = nullptr;

private:
    float PilotTargetX() const;
};

}  // namespace coilrun::test
