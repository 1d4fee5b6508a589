/*
 * Checks how replay text becomes a list of ReplayEvent values ordered by frame. Each line holds a
 * frame number, an event word and its arguments; a tap or a key expands into a press and a release
 * one frame later. A bad line adds an error that starts with its line number, and a single one is
 * enough to refuse the whole text. Load gives the same result from a file and reports a path it
 * cannot read through the same error list.
 */
#include "engine/input/replay.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Returns an empty list when parsing fails, so callers must check the size before they index into
// it.
std::vector<ReplayEvent> ParseOk(std::string_view text) {
    std::vector<std::string> errors;
    std::optional<Replay> replay = Replay::Parse(text, errors);
    EXPECT_TRUE(replay.has_value());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    return replay ? replay->Events() : std::vector<ReplayEvent>{};
}

TEST(ReplayTest, ParsesEveryEventKind) {
    auto events = ParseOk(
        "# a comment line\n"
        "\n"
        "3 down 0.25 0.5\n"
        "4 move 0.3 0.6 2   # trailing comment\n"
        "5 up 1 0 2\r\n"
        "10 tap 0.5 0.75\n"
        "12 key Escape\n"
        "14 click Canvas/Menu/PlaySwishbolt\n"
        "15 click Retry Button\n"
        "16 ad reward\n");
    // Eight event lines give ten events, because the tap and the key each produce two. The
    // assertion also guards the indexing below.
    ASSERT_EQ(events.size(), 10u);
    auto expect = [&](size_t i, int frame, ReplayAction action, float x, float y, int finger,
                      const std::string& text) {
        // Adds the event index to a failure message, since all ten calls share the same check
        // lines.
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].frame, frame);
        EXPECT_EQ(events[i].action, action);
        EXPECT_FLOAT_EQ(events[i].x, x);
        EXPECT_FLOAT_EQ(events[i].y, y);
        EXPECT_EQ(events[i].finger, finger);
        EXPECT_EQ(events[i].text, text);
    };
    expect(0, 3, ReplayAction::Down, 0.25f, 0.5f, 0, "");
    expect(1, 4, ReplayAction::Move, 0.3f, 0.6f, 2, "");
    // This line ends in a carriage return, which must not become part of the finger number.
    expect(2, 5, ReplayAction::Up, 1, 0, 2, "");
    expect(3, 10, ReplayAction::Down, 0.5f, 0.75f, 0, "");
    // The tap's release is placed on frame 11, one after its press, at the same point.
    expect(4, 11, ReplayAction::Up, 0.5f, 0.75f, 0, "");
    expect(5, 12, ReplayAction::KeyDown, 0, 0, 0, "Escape");
    expect(6, 13, ReplayAction::KeyUp, 0, 0, 0, "Escape");
    expect(7, 14, ReplayAction::Click, 0, 0, 0, "Canvas/Menu/PlaySwishbolt");
    // A click takes the rest of the line, so a name may contain spaces; a key name may not.
    expect(8, 15, ReplayAction::Click, 0, 0, 0, "Retry Button");
    expect(9, 16, ReplayAction::Ad, 0, 0, 0, "reward");
    EXPECT_EQ(events[0].line, 3);
}

TEST(ReplayTest, OrdersByFrameKeepingFileOrderWithinAFrame) {
    auto events = ParseOk(
        "5 key B\n"
        "2 tap 0 0\n"  // its up lands on frame 3
        "3 key A\n"
        "2 ad close\n");
    std::vector<std::pair<int, ReplayAction>> order;
    for (const ReplayEvent& e : events) order.emplace_back(e.frame, e.action);
    // On frame 3 the tap's up comes before key A's down because the tap stands earlier in the
    // text. Sorting by frame must therefore be stable, or events sharing frames 2 and 3 could
    // swap.
    std::vector<std::pair<int, ReplayAction>> expected{{2, ReplayAction::Down},  {2, ReplayAction::Ad},
                                                       {3, ReplayAction::Up},    {3, ReplayAction::KeyDown},
                                                       {4, ReplayAction::KeyUp}, {5, ReplayAction::KeyDown},
                                                       {6, ReplayAction::KeyUp}};
    EXPECT_EQ(order, expected);
}

TEST(ReplayTest, BadLinesAreReportedByNumber) {
    struct Case {
        const char* line;
        const char* fragment;
    };
    // The tap at 2147483647 is refused because its release would need a frame beyond the largest
    // 32-bit int. The nan case matters because NaN compares false with both bounds, so a plain
    // range test could let it through.
    const Case cases[] = {
        {"x down 0 0", "frame 'x'"},
        {"-1 down 0 0", "frame '-1'"},
        {"2147483647 tap 0 0", "frame"},
        {"4", "event missing"},
        {"4 jump 0 0", "unknown event 'jump'"},
        {"4 down 0.5", "expected '<frame> down <x> <y> [finger]'"},
        {"4 down 0 0 1 2", "expected"},
        {"4 move 1.5 0", "x 1.5 is outside 0..1"},
        {"4 up 0 -0.1", "y -0.1 is outside 0..1"},
        {"4 down half 0", "x 'half' is not a number"},
        {"4 down nan 0", "not a number"},
        {"4 down 0 0 -1", "finger '-1'"},
        {"4 down 0 0 99", "finger '99'"},
        {"4 tap 0 0 1", "expected '<frame> tap <x> <y>'"},
        {"4 key", "expected '<frame> key <name>'"},
        {"4 key A B", "expected '<frame> key <name>'"},
        {"4 click", "expected '<frame> click <path or name>'"},
        {"4 click   # only a comment", "expected '<frame> click"},
        {"4 ad jackpot", "expected '<frame> ad <video-ready|"},
        {"4 ad", "expected '<frame> ad"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        std::string text = std::string("1 tap 0.5 0.5\n") + c.line + "\n";
        EXPECT_FALSE(Replay::Parse(text, errors).has_value()) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(errors[0].rfind("line 2: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.fragment), std::string::npos) << errors[0];
    }
}

TEST(ReplayTest, EveryBadLineIsReportedAndTheWholeFileRefused) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Replay::Parse("1 tap 0 0\n2 fly\n3 tap 0 0\n4 tap 2 2\n", errors).has_value());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("line 2:", 0), 0u);
    EXPECT_EQ(errors[1].rfind("line 4:", 0), 0u);
}

TEST(ReplayTest, LoadsFromAFileAndReportsAMissingOne) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("replay_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(dir / "ok.txt") << "0 tap 0.1 0.2\n";
    std::vector<std::string> errors;
    std::optional<Replay> replay = Replay::Load(dir / "ok.txt", errors);
    ASSERT_TRUE(replay.has_value());
    EXPECT_EQ(replay->Events().size(), 2u);

    EXPECT_FALSE(Replay::Load(dir / "missing.txt", errors).has_value());
    EXPECT_FALSE(Replay::Load(dir, errors).has_value());
    // The list is shared by all three loads. The good one added nothing, so the two entries belong
    // to the missing file and to the directory.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("cannot read replay file"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
