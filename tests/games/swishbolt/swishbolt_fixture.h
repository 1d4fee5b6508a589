#pragma once
// Swishbolt on a headless runtime, entered the way the launcher enters it: the launcher's services
// (advert facade and adapter, toast) survive in their own object, the scene "Scene" is loaded through
// the launcher's entry, the store is in memory and frames run at a fixed dt.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {
class Object;
}

namespace swishbolt {

class Ball;
class GameManager;
class Hoop;
class HoopsManager;
class InventoryManager;
class NormalGameMode;
class UIManager;

namespace test {

class SwishboltTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    SwishboltTest();
    ~SwishboltTest() override;

    void Step(int frames = 1);
    void RunSeconds(float seconds);
    // A finger down for one frame and up the next, at a point of the screen in pixels.
    void Tap(glm::vec2 screen);
    // A tap low on the play field, where no control is.
    void TapField();
    // Clicks the first active button whose path ends with /name, then runs a frame.
    bool Click(const std::string& name);
    // Play, and the frames until the first throw and the first hoop are under way.
    void StartGame();
    // The ball reports a basket through the current hoop.
    void Basket(bool swish);
    // Runs out the timer of a run that has scored.
    void RunOutOfTime();
    // The ball hits the floor now.
    void TouchGround();
    // The network's answer to the next script word ("video-ready", "reward"...).
    void Ads(const std::string& word);
    std::string Toast() const;

    GameManager& Manager() const;
    NormalGameMode& Mode() const;
    UIManager& Ui() const;
    HoopsManager& Hoops() const;
    InventoryManager& Inventory() const;
    // The active object of that path, e.g. "Canvas/TimeOut".
    engine::Object* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;

    engine::LogCapture capture_;
    engine::Runtime rt_;
    engine::Object* services_ = nullptr;
};

}  // namespace test
}  // namespace swishbolt
