// The swipe recognizer fed by scripted pointer input through the engine's replay: what each frame
// reports in pixels and inches, the end event, the tall-screen dead zones and Reset.

#include "helper_library/input/swipe_recognizer.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/input/replay_player.h"
#include "engine/render/screen.h"
#include "helper_library/input/device_helper.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

constexpr float kDt = 1.0f / 60;

// The words become part of the notes, which tests compare as whole strings, so changing one here
// means changing the expectations too.
const char* Name(EDirection d) {
    switch (d) {
        case EDirection::Up: return "Up";
        case EDirection::Down: return "Down";
        case EDirection::Right: return "Right";
        case EDirection::Left: return "Left";
        case EDirection::None: return "None";
    }
    return "?";
}

// Play builds the recognizer, Script chooses the replay and Run steps the frames, while the
// listeners write down what arrives. Tests then compare the notes, which fixes the order of events
// as well as their content.
class SwipeRecognizerTest : public engine::test::CoreTest {
protected:
    // Screen, input and the helper's verdict are shared by all tests, so a held pointer or an odd
    // screen must not carry over. Init comes after the screen's reset because it judges the screen
    // it finds.
    ~SwipeRecognizerTest() override {
        engine::Screen::Reset();
        engine::Input::Reset();
        DeviceHelper::Init();
    }

    // Call it before Play. Size and density are set before Init, so that the helper sees the new
    // screen; a dpi of 0 stands for an unknown density.
    void UseScreen(int width, int height, float dpi) {
        engine::Screen::SetWindowSize(width, height);
        engine::Screen::SetDpi(dpi);
        DeviceHelper::Init();
    }

    // Builds the recognizer and plays the replay into frames 1 to frames, noting what it reports as
    // "<frame>: dots x,y Dir", "<frame>: inches Dir" and "<frame>: end Dir".
    void Play(const std::string& replay, int frames) {
        recognizer_ = engine::Object::Create("Ball")->AddComponent<SwipeRecognizer>();
        recognizer_->OnSwipeDotsContinue.AddListener([this](glm::vec2 v, EDirection d) {
            Note("dots " + Vec(v) + " " + Name(d));
        });
        recognizer_->OnSwipeInchesContinue.AddListener([this](glm::vec2 v, EDirection d) {
            // The notes carry only the direction of the inch event. The vector is kept here so
            // that tests can compare it with a tolerance.
            inches_.push_back(v);
            Note(std::string("inches ") + Name(d));
        });
        recognizer_->OnSwipeEnded.AddListener([this](EDirection d) { Note(std::string("end ") + Name(d)); });
        // The lambda looks up player_ anew in each frame, so Script can change the replay in the
        // middle of a test without registering a source again. Script must have filled player_
        // before the first step.
        rt_.SetInputSource([this](unsigned long long frame) { player_->PushFrame(static_cast<int>(frame)); });
        Script(replay);
        Run(1, frames);
    }
    // The replay that feeds the frames from now on.
    void Script(const std::string& replay) {
        std::vector<std::string> errors;
        std::optional<engine::Replay> parsed = engine::Replay::Parse(replay, errors);
        ASSERT_TRUE(parsed) << errors.front();
        player_.emplace(std::move(*parsed));
    }
    void Run(int firstFrame, int lastFrame) {
        // The loop counts in frame_ itself so that Note can stamp the current frame. A second Run
        // has to go on from the number after the last one, because the replay is fed by the
        // runtime's own frame count.
        for (frame_ = firstFrame; frame_ <= lastFrame; ++frame_) rt_.Step(kDt);
    }

    static std::string Vec(glm::vec2 v) {
        std::ostringstream out;
        // Default stream formatting keeps six significant digits, so small float errors vanish and
        // 0.4 of 1080 is noted as 432.
        out << v.x << "," << v.y;
        return out.str();
    }
    void Note(const std::string& what) { notes_.push_back(std::to_string(frame_) + ": " + what); }

    std::optional<engine::ReplayPlayer> player_;
    SwipeRecognizer* recognizer_ = nullptr;
    std::vector<std::string> notes_;
    std::vector<glm::vec2> inches_;
    int frame_ = 0;
};

TEST_F(SwipeRecognizerTest, ASwipeReportsFromThePressPointEveryFrameAndEndsTheFrameAfterTheRelease) {
    UseScreen(1080, 1920, 400);
    // Distances are measured from the press point, not from the previous frame: (0.7 - 0.5) * 1080
    // = 216, then 0.4 * 1080 = 432 across and 0.05 * 1920 = 96 up. The press in frame 1 reports
    // nothing, and frame 5 still reports the movement before the end event.
    Play("1 down 0.5 0.5\n2 move 0.7 0.5\n3 move 0.9 0.55\n4 up 0.9 0.55\n", 6);
    EXPECT_EQ(notes_, (std::vector<std::string>{"2: dots 216,0 Right", "2: inches Right", "3: dots 432,96 Right",
                                                "3: inches Right", "4: dots 432,96 Right", "4: inches Right",
                                                "5: dots 432,96 Right", "5: inches Right", "5: end Right"}));
    ASSERT_FALSE(inches_.empty());
    // Inches come from the share of the screen's height, 216 / 1920 * 24.5, or about 2.76. The
    // density of 400 plays no part in it.
    EXPECT_NEAR(inches_[0].x, 216.0f / 1920 * 24.5f, 1e-4f);
    EXPECT_EQ(recognizer_->swipeState, SwipeRecognizer::SwipeState::Released);
    // The end clears the start point but keeps the direction, which can still be read afterwards.
    EXPECT_EQ(recognizer_->fingerStart, glm::vec2(0));
    EXPECT_EQ(recognizer_->SwipeDirection(), EDirection::Right);
}

struct ScreenSize {
    int width;
    int height;
};

class FullHeightSwipes : public SwipeRecognizerTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(FullHeightSwipes, AreTwentyFourAndAHalfInchesOnEveryResolution) {
    UseScreen(GetParam().width, GetParam().height, 0);
    // The finger covers the whole height, so the pixel length divided by the height is 1 at any
    // resolution, and the density may stay unknown.
    Play("1 down 0.5 0\n2 move 0.5 1\n3 up 0.5 1\n", 4);
    ASSERT_FALSE(inches_.empty());
    EXPECT_NEAR(glm::length(inches_.back()), 24.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, FullHeightSwipes,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{720, 1280}, ScreenSize{1536, 2048}));

TEST_F(SwipeRecognizerTest, ATapWithoutMovementReportsZeroDownwardsAndEndsDown) {
    UseScreen(1080, 1920, 400);
    // The events end in frame 3, one frame after the release, as with a longer swipe. A zero
    // vector is a tie between the axes, so it counts as vertical, and with y not above zero it is
    // Down.
    Play("1 tap 0.3 0.3\n", 4);
    EXPECT_EQ(notes_, (std::vector<std::string>{"2: dots 0,0 Down", "2: inches Down", "3: dots 0,0 Down",
                                                "3: inches Down", "3: end Down"}));
}

TEST(SwipeDirectionTest, TheLargerAxisWinsAndATieIsVertical) {
    struct Case {
        glm::vec2 v;
        EDirection expected;
    };
    // The axes are compared by absolute value, and x must be strictly larger to win: 10.01 against
    // 10 is Right, while -10 against 10 is still Up.
    const Case cases[] = {{{10, 10}, EDirection::Up},     {{10.01f, 10}, EDirection::Right},
                          {{-10, 10}, EDirection::Up},    {{-11, 10}, EDirection::Left},
                          {{0, -1}, EDirection::Down},    {{0, 0}, EDirection::Down}};
    for (const Case& c : cases)
        EXPECT_EQ(SwipeRecognizer::GetSwipeDirection(c.v), c.expected) << c.v.x << "," << c.v.y;
}

// A finger resting near an edge, moving a little: (name, width, height, y fraction, quiet).
struct EdgeCase {
    const char* name;
    int width;
    int height;
    // It is measured upwards from the bottom edge, so a place near the top is written as 1 minus
    // its distance.
    float y;  // fraction of the screen height
    bool quiet;
};

class EdgeZones : public SwipeRecognizerTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeZones, SilenceTheContinueEventsOnTallScreensButNotTheEnd) {
    const EdgeCase& c = GetParam();
    // This must match the 450 in the list of cases, which turns inches into fractions: 0.4 inch is
    // 180 pixels, and on a height of 2436 that puts the finger at about 0.926.
    constexpr float kDpi = 450;
    UseScreen(c.width, c.height, kDpi);
    std::ostringstream replay;
    // The finger moves sideways only, so it keeps its distance from the edge for the whole swipe,
    // and a swipe that is reported must be Right.
    replay << "1 down 0.5 " << c.y << "\n2 move 0.8 " << c.y << "\n3 up 0.8 " << c.y << "\n";
    Play(replay.str(), 5);
    const bool anyContinue = !inches_.empty();
    EXPECT_EQ(anyContinue, !c.quiet);
    // The recognizer is new, so Up is simply the direction it starts with. The end event below
    // still says Right, so it does not depend on this stored direction.
    EXPECT_EQ(recognizer_->SwipeDirection(), c.quiet ? EDirection::Up : EDirection::Right)
        << "a silenced swipe leaves the direction as it was";
    ASSERT_FALSE(notes_.empty());
    EXPECT_EQ(notes_.back(), "4: end Right");
}

// 0.4 inch below the top and 0.2 inch above the bottom at 450 dpi.
INSTANTIATE_TEST_SUITE_P(
    Screens, EdgeZones,
    ::testing::Values(EdgeCase{"TallTop", 1125, 2436, 1 - 0.4f * 450 / 2436, true},
                      EdgeCase{"TallBottom", 1125, 2436, 0.2f * 450 / 2436, true},
                      EdgeCase{"TallMiddle", 1125, 2436, 0.5f, false},
                      EdgeCase{"Ratio9x19_5Top", 1080, 2340, 1 - 0.4f * 450 / 2340, true},
                      EdgeCase{"Ratio9x16Top", 1080, 1920, 1 - 0.4f * 450 / 1920, false},
                      EdgeCase{"Ratio3x4Bottom", 1536, 2048, 0.2f * 450 / 2048, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwipeRecognizerTest, ResetWhileTheFingerStaysDownStartsANewSwipeWithoutEndingTheOld) {
    UseScreen(1080, 1920, 400);
    Play("1 down 0.5 0.5\n2 move 0.5 0.8\n", 2);
    recognizer_->Reset();
    notes_.clear();
    // Frame 3 has no entry, so the finger rests at 0.5, 0.8 and the new swipe starts there without
    // a note. The move then gives (0.2 - 0.5) * 1080 = -324 and no height; measured from the old
    // press point it would also show 576 upwards.
    Script("4 move 0.2 0.8\n5 up 0.2 0.8\n");
    Run(3, 7);
    EXPECT_EQ(notes_, (std::vector<std::string>{"4: dots -324,0 Left", "4: inches Left", "5: dots -324,0 Left",
                                                "5: inches Left", "6: dots -324,0 Left", "6: inches Left",
                                                "6: end Left"}))
        << "the new swipe starts where the finger was at the next frame";
}

TEST_F(SwipeRecognizerTest, TheDiagonalIsMeasuredInInchesOnceTheDensityIsKnown) {
    UseScreen(1080, 1920, 0);
    EXPECT_EQ(SwipeRecognizer::DeviceDiagonalSizeInInches(), 0.0f);
    // A screen of 300 by 400 pixels has a diagonal of 500, which is 5 inches at 100 dpi. With an
    // unknown density the answer is 0.
    UseScreen(300, 400, 100);
    EXPECT_FLOAT_EQ(SwipeRecognizer::DeviceDiagonalSizeInInches(), 5.0f);
}

}  // namespace
}  // namespace helper
