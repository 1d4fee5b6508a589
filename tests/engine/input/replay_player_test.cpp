/*
 * Plays parsed replay text through a ReplayPlayer and checks what comes out frame by frame.
 * Touches and keys are pushed into Input and show after BeginFrame, while clicks and ads go
 * straight to handlers during PushFrame. Events that are due, including those of skipped frames,
 * are played in order until Finished reports true.
 */
#include "engine/input/replay_player.h"

#include <gtest/gtest.h>

#include "input_fixture.h"

namespace engine {
namespace {

class ReplayPlayerTest : public InputTest {
protected:
    // A parse failure is recorded but does not stop the test, so an empty Replay stands in to
    // avoid dereferencing an empty optional.
    static ReplayPlayer Player(std::string_view text) {
        std::vector<std::string> errors;
        std::optional<Replay> replay = Replay::Parse(text, errors);
        EXPECT_TRUE(replay.has_value());
        return ReplayPlayer(replay ? std::move(*replay) : Replay());
    }
    // One frame as the frame loop runs it: the replay pushes, then input is applied.
    static void Frame(ReplayPlayer& player, int frame) {
        player.PushFrame(frame);
        Input::BeginFrame();
    }
};

TEST_F(ReplayPlayerTest, TouchesArriveOnTheirFramesInPixels) {
    Input::SetScreenSize(400, 800);
    // Replay coordinates are fractions of the screen. On 400 x 800, the down at 0.25 0.5 lands on
    // pixel (100, 400).
    ReplayPlayer player = Player("1 down 0.25 0.5\n2 move 0.5 0.5\n3 up 0.5 1\n5 tap 1 0 \n");
    Frame(player, 0);
    EXPECT_EQ(Input::TouchCount(), 0);
    Frame(player, 1);
    ASSERT_EQ(Phases(), (PhaseList{{0, TouchPhase::Began}}));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 400));
    Frame(player, 2);
    EXPECT_EQ(Phases(), (PhaseList{{0, TouchPhase::Moved}}));
    // The x fraction goes from 0.25 to 0.5, so the touch moves from pixel 100 to 200.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(100, 0));
    Frame(player, 3);
    EXPECT_EQ(Phases(), (PhaseList{{0, TouchPhase::Ended}}));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 800));
    Frame(player, 4);
    EXPECT_EQ(Input::TouchCount(), 0);
    Frame(player, 5);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(400, 0));
    // The tap on frame 5 still owes its up, which belongs to frame 6.
    EXPECT_FALSE(player.Finished());
    Frame(player, 6);
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_TRUE(player.Finished());
}

TEST_F(ReplayPlayerTest, KeysPressOnTheirFrameAndReleaseOnTheNext) {
    ReplayPlayer player = Player("2 key Escape\n");
    Frame(player, 1);
    EXPECT_FALSE(Input::GetKey("Escape"));
    Frame(player, 2);
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    Frame(player, 3);
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
}

TEST_F(ReplayPlayerTest, ClicksAndAdsGoToTheirHandlers) {
    ReplayPlayer player = Player("1 click PlaySwishbolt\n1 ad video-ready\n2 ad reward\n");
    std::vector<std::string> seen;
    player.SetClickHandler([&](const std::string& target) { seen.push_back("click " + target); });
    player.SetAdHandler([&](const std::string& word) { seen.push_back("ad " + word); });
    // No BeginFrame is needed here, as handlers are called from within PushFrame.
    player.PushFrame(0);
    EXPECT_TRUE(seen.empty());
    player.PushFrame(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"click PlaySwishbolt", "ad video-ready"}));
    player.PushFrame(2);
    EXPECT_EQ(seen.back(), "ad reward");
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0u);
}

TEST_F(ReplayPlayerTest, WithoutHandlersClicksAndAdsAreLogged) {
    ReplayPlayer player = Player("1 click Retry\n1 ad close\n");
    player.PushFrame(1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "line 1: no handler for click 'Retry'"));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "line 2: no handler for ad 'close'"));
}

TEST_F(ReplayPlayerTest, AFrameSkippedByTheLoopIsPlayedLateNotLost) {
    ReplayPlayer player = Player("2 down 0 0\n3 move 0.5 0.5\n");
    // Frame 5 is past both events, so one call pushes the down and the move. Applied in the same
    // frame, they show as a single Began.
    player.PushFrame(5);
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (PhaseList{{0, TouchPhase::Began}}));
    EXPECT_TRUE(player.Finished());
}

}  // namespace
}  // namespace engine
