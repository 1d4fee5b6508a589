#pragma once
// A headless runtime with the launcher's scenes, an in-memory preference store, a settable clock,
// the scriptable ad network and stub games: each registers the facts its game states (physics, what
// the back action removes, whether a paid video continues it) with a scene whose receiver counts the
// calls of its continue entry.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/runtime/runtime.h"

namespace engine {
class Object;
class AdNetwork;
}  // namespace engine

namespace launcher::test {

// The receiver a stub game scene builds; its continue entry counts here while it lives.
class StubReceiver;

struct StubGame {
    int index = -1;
    std::string scene;
    int continues = 0;        // calls that found the receiver alive
    int continuesCalled = 0;  // every call of the entry
    int cleanups = 0;
    bool calledOffMainThread = false;
    engine::Ref<StubReceiver> receiver;
    bool servicesBeforeScene = false;  // the launcher's services existed when the scene was built
};

class LauncherTest : public ::testing::Test {
protected:
    // Exact in binary, so that seconds add up without rounding.
    static constexpr float kDt = 0.125f;

    LauncherTest();
    ~LauncherTest() override;

    // The build's launcher scenes, stub games for `games` (by index), "coming soon" for the rest.
    void RegisterScenes(const std::vector<int>& games = {});
    StubGame& Game(int index) { return games_[index]; }

    void Frames(int count, float dt = kDt);
    // Runs frames of no time until `done` holds (for answers of the loopback server, which come in
    // real time); false when it does not within the limit.
    bool Settle(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
    std::string ActiveScene() const;
    // Clicks the first active button of that path or name, as a replay's click does; false when none.
    bool Click(const std::string& name);
    engine::AdNetwork& Network();
    // How many of the network's recorded calls are `what` (e.g. "interstitial.show").
    int NetworkCalls(const std::string& what);
    // The panels' active flags, by position.
    std::vector<bool> PanelsShown();
    bool IsShown(const std::string& objectName);
    void AdvanceClock(std::chrono::seconds by);

    engine::LogCapture log_;
    bool logWasEnabled_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    StubGame games_[7];
    engine::Runtime rt_;
};

}  // namespace launcher::test
