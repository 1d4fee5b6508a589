#pragma once
// Scripted input: a text file with one event a line, '#' starting a comment.
//
//   <frame> down <x> <y> [finger]    x, y in 0..1 of the screen, origin bottom-left; finger 0 by default
//   <frame> move <x> <y> [finger]
//   <frame> up <x> <y> [finger]
//   <frame> tap <x> <y>              finger 0 down on <frame>, up on <frame>+1
//   <frame> key <name>               pressed on <frame>, released on <frame>+1
//   <frame> click <path or name>     the rest of the line, handed to the click handler
//   <frame> ad <word>                video-ready, video-none, reward, close, interstitial-ready,
//                                    interstitial-none; handed to the ad handler
//
// A file with any bad line is refused as a whole, with every bad line reported by number.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ReplayAction { Down, Move, Up, KeyDown, KeyUp, Click, Ad };

struct ReplayEvent {
    int frame = 0;
    ReplayAction action = ReplayAction::Down;
    float x = 0.0f;  // fraction of the screen width
    float y = 0.0f;  // fraction of the screen height
    int finger = 0;
    std::string text;  // key name, click target or ad word
    int line = 0;      // where it came from, for messages
};

class Replay {
public:
    // Errors read "line N: ...". On failure no replay is returned and errors holds every problem.
    static std::optional<Replay> Parse(std::string_view text, std::vector<std::string>& errors);
    static std::optional<Replay> Load(const std::filesystem::path& file, std::vector<std::string>& errors);

    // Ordered by frame; events of one frame keep their order in the file.
    const std::vector<ReplayEvent>& Events() const { return events_; }

private:
    std::vector<ReplayEvent> events_;
};

}  // namespace engine
