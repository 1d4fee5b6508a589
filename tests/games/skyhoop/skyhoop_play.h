#pragma once
// Skyhoop entered the way the launcher enters it, on a headless runtime at a fixed dt: the
// launcher's services in their own surviving object, "Launch" opened through the launcher's entry,
// which opens "Main". A small pilot turns what a player sees (the ball and the live hoop) into taps.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {
class Object;
}

namespace skyhoop {

class Challenge;
class HoopSpawner;
class Stats;
class Wingball;

namespace test {

class SkyhoopPlay : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    SkyhoopPlay();
    ~SkyhoopPlay() override;

    // Enters the game from the launcher and runs until the play scene's first frames are done.
    void Enter();
    void Step(int frames = 1);
    void RunSeconds(float seconds);
    // A finger down for one frame and up the next, on the open sky.
    void Tap();
    // The same at a point given as shares of the screen, origin bottom-left.
    void TapAt(glm::vec2 share);
    // Clicks the first active button whose path ends with /name, then runs a frame.
    bool Click(const std::string& name);
    // From the menu: the play button and the tap that starts the run.
    void StartEndless();
    // From the menu: the challenge grid, the numbered challenge's card, its start and the first tap.
    void StartChallenge(int number);
    // Opens the numbered challenge's card from the menu or the grid.
    void OpenChallenge(int number);
    // Flies with taps until `passes` more hoops are passed or the run ends; returns the passes made.
    int Fly(int passes, float maxSeconds = 40);
    // Stops tapping until the ball has hit the ground.
    void Crash(float maxSeconds = 10);

    Wingball& Ball() const;
    Stats& Statistics() const;
    HoopSpawner& Spawner() const;
    Challenge& ChallengeNumber(int number) const;
    engine::Object* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    std::string TextOf(const std::string& path) const;

    engine::LogCapture capture_;
    engine::Runtime rt_;

private:
    // Whether the pilot taps this frame.
    bool PilotWantsFlap() const;
};

}  // namespace test
}  // namespace skyhoop
