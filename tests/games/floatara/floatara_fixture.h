#pragma once
// Floatara on a headless runtime, entered the way the launcher enters it: the launcher's services
// (advert facade and adapter, toast) survive in their own object, "FloataraGame" is loaded through
// the launcher's entry, the store is in memory, the screen is 450 x 800 and frames run at a fixed dt.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {
class Object;
}

namespace floatara::test {

// Every static the game keeps across reloads, back to the values of a fresh app.
void ResetGameStatics();

class FloataraTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    FloataraTest();
    ~FloataraTest() override;

    void Step(int frames = 1);
    // Frames until that much game time has passed (at the current time scale).
    void RunGameSeconds(float seconds);
    // Clicks the first active button whose path ends with /name, then runs a frame.
    bool Click(const std::string& name);
    // The start button, then the frames until play runs.
    void StartPlay();
    // A new contact of an obstacle with the balloon, as the physics would report it.
    void HitBalloon();
    void Ads(const std::string& word);

    // A finger down for a frame and up at a point given as shares of the screen, origin bottom-left.
    void TapAt(glm::vec2 share);
    // Screen pixels of a world point, and touches there.
    glm::vec2 ScreenOf(glm::vec3 world) const;
    void Down(glm::vec2 screen);
    void Move(glm::vec2 screen);
    void Up(glm::vec2 screen);

    // A player who only drags the shield, watching the obstacles come down as anyone at the screen
    // would: it grabs the shield and keeps it across the path of the obstacle that would reach the
    // balloon first, on the side that pushes it outwards. Plays until the balloon dies or that much
    // game time has passed, and returns the game time played.
    float GuardFor(float seconds);

    engine::Object* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    glm::vec3 BalloonAt() const;
    glm::vec3 ShieldAt() const;

    engine::LogCapture capture_;
    engine::Runtime rt_;
    engine::Object* services_ = nullptr;

private:
    glm::vec2 GuardPoint();

    // The obstacle the pilot is after, and whether it is sweeping through it already.
    engine::Object* target_ = nullptr;
    bool sweeping_ = false;
};

}  // namespace floatara::test

namespace floatara::test {

// A bare scene on a headless runtime for the game's components one at a time; objects made after
// Start live in it. Frames run at a fixed dt.
class FloataraWorldTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    FloataraWorldTest();
    ~FloataraWorldTest() override;

    void Step(int frames = 1) { rt_.RunFrames(frames, kDt); }
    void RunGameSeconds(float seconds);

    engine::LogCapture capture_;
    engine::Runtime rt_;
};

}  // namespace floatara::test
