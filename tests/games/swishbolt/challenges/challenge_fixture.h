#pragma once
// The Swishbolt scene with its challenges on a headless runtime: the launcher's services in their own
// surviving object, the store in memory, a fixed seed and dt. Challenges are started as the list
// screen starts them, with the fields a test gives; baskets and floor contacts are reported as the
// ball and the floor report them, and every ball is held still so that only the rules act.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {
class Object;
}

namespace swishbolt {

class ChallengeManager;
class ChallengeModeBase;
class GameManager;
class Hoop;
class HoopsManager;
class SwishboltChallenge;
class UIManager;

namespace test {

struct ChallengeSetup {
    std::string mode;
    int objective = 100;
    float time = -1;
    bool normalTimer = false;
    bool resetOnContinue = false;
};

class ChallengeGameTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    ChallengeGameTest();
    ~ChallengeGameTest() override;

    void Step(int frames = 1);
    void RunSeconds(float seconds);
    // A finger down for one frame and up the next, low on the field where no control is.
    void TapField();
    bool Click(const std::string& name);

    // The first challenge of the list, given these fields, started through the manager; then the
    // frames until the first hoop is in.
    SwishboltChallenge* StartChallenge(const ChallengeSetup& setup);
    // The ball reports a basket through the current hoop, then the next hoop comes.
    void Basket(bool swish);
    void TouchGround();
    // The answers to the continue offer, as the screens pass them on.
    void AcceptContinue();
    void DeclineContinue();

    ChallengeManager& Challenges() const;
    GameManager& Manager() const;
    UIManager& Ui() const;
    HoopsManager& Hoops() const;
    // The mode in play (none on the home screen).
    ChallengeModeBase* Mode() const;
    template <class T>
    T& ModeAs() const {
        T* mode = dynamic_cast<T*>(Mode());
        EXPECT_NE(mode, nullptr);
        return *mode;
    }
    // Hoops shown on the court (coming in, in play or leaving), not parked beyond its edges.
    int HoopsOnCourt() const;
    int BallsInScene() const;
    engine::Object* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    bool TimerBarShown() const;

    engine::LogCapture capture_;
    engine::Runtime rt_;
    engine::Object* services_ = nullptr;

private:
    void HoldBallsStill();
};

}  // namespace test
}  // namespace swishbolt
