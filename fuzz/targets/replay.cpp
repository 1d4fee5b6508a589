// Replay files (--replay and the soak bot's scripts): refused whole on any bad line, and a replay
// that is taken plays into the input state frame by frame.
// Seeds: tests/games/ballvornel/data/*.replay assets/soak/*.txt
// Smoke mutations: 40000

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/input/replay_player.h"
#include "fuzz/support/fuzz_support.h"

namespace {

// Frames past this are not played through: a replay of long waits would only count empty frames.
constexpr int kPlayedFrames = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    fuzz::QuietEngine();
    std::vector<std::string> errors;
    std::optional<Replay> replay = Replay::Parse(fuzz::AsText(data, size), errors);
    FUZZ_CHECK(replay.has_value() == errors.empty());
    if (!replay) return 0;
    const std::vector<ReplayEvent>& events = replay->Events();
    FUZZ_CHECK(std::is_sorted(events.begin(), events.end(),
                              [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; }));
    for (const ReplayEvent& e : events) {
        FUZZ_CHECK(e.frame >= 0 && e.x >= 0 && e.x <= 1 && e.y >= 0 && e.y <= 1);
        FUZZ_CHECK(e.finger >= 0 && e.finger <= 31);
    }
    Input::Reset();
    ReplayPlayer player(std::move(*replay));
    player.SetClickHandler([](const std::string&) {});
    player.SetAdHandler([](const std::string&) {});
    for (int frame = 0; frame < kPlayedFrames && !player.Finished(); ++frame) {
        player.PushFrame(frame);
        Input::BeginFrame();
        for (const Touch& touch : Input::Touches())
            FUZZ_CHECK(touch.position.x >= 0 && touch.position.x <= Input::ScreenWidth());
    }
    return 0;
}
