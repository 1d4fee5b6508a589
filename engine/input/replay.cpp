/*
 * Turns a replay script into a list of events sorted by frame. Load reads the whole file and
 * passes it to Parse, which cuts it into lines and gives each one to a fresh LineParser that
 * appends to the shared event and error lists. The parser takes off the frame number and the verb,
 * and the verb's own method checks the remaining arguments before it adds events. A single new
 * error makes Parse return nothing.
 */
#include "engine/input/replay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kAdWords{"video-ready", "video-none",         "reward",
                                                   "close",       "interstitial-ready", "interstitial-none"};
constexpr int kMaxFinger = 31;

// '\n' is left out because Replay::Parse has already cut the text there; '\r' is included, so
// lines ending in "\r\n" parse like the others.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off the first word; `rest` keeps what follows, untrimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

std::vector<std::string_view> Words(std::string_view rest) {
    std::vector<std::string_view> words;
    for (std::string_view w = NextWord(rest); !w.empty(); w = NextWord(rest)) words.push_back(w);
    return words;
}

// Accepts a word only if the number fills it: "12" passes, while "12a" stops at the 'a' and is
// refused. from_chars skips no blanks and takes no leading '+', so "+5" fails too.
template <class T>
bool ParseNumber(std::string_view word, T& value) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

class LineParser {
public:
    LineParser(int line, std::vector<ReplayEvent>& events, std::vector<std::string>& errors)
        : line_(line), events_(events), errors_(errors) {}

    void Parse(std::string_view text) {
        // Everything from the first '#' is cut before the words are split, so a click target
        // cannot contain one. With no '#', find gives npos and substr keeps the whole line.
        std::string_view rest = text.substr(0, text.find('#'));
        std::string_view frameWord = NextWord(rest);
        if (frameWord.empty()) return;  // blank or comment
        std::string_view verb = NextWord(rest);
        // The largest int is refused because tap and key also add an event at frame_ + 1, which
        // would overflow.
        if (!ParseNumber(frameWord, frame_) || frame_ < 0 || frame_ == std::numeric_limits<int>::max()) {
            Fail("frame '" + std::string(frameWord) + "' is not a frame number");
            return;
        }
        if (verb == "down" || verb == "move" || verb == "up") {
            Pointer(verb, Words(rest));
        } else if (verb == "tap") {
            Tap(Words(rest));
        } else if (verb == "key") {
            Key(Words(rest));
        } else if (verb == "click") {
            Click(Trim(rest));
        } else if (verb == "ad") {
            Ad(Words(rest));
        } else if (verb.empty()) {
            Fail("event missing after the frame number");
        } else {
            Fail("unknown event '" + std::string(verb) + "'");
        }
    }

private:
    void Fail(const std::string& message) {
        errors_.push_back("line " + std::to_string(line_) + ": " + message);
    }

    void Add(int frame, ReplayAction action, float x = 0, float y = 0, int finger = 0,
             std::string text = {}) {
        events_.push_back({frame, action, x, y, finger, std::move(text), line_});
    }

    bool Fraction(std::string_view word, std::string_view axis, float& value) {
        // from_chars also reads "inf" and "nan". NaN would slip through the range test below,
        // where both comparisons are false for it, so it has to be stopped here.
        if (!ParseNumber(word, value) || !std::isfinite(value)) {
            Fail(std::string(axis) + " '" + std::string(word) + "' is not a number");
            return false;
        }
        if (value < 0.0f || value > 1.0f) {
            Fail(std::string(axis) + " " + std::string(word) + " is outside 0..1");
            return false;
        }
        return true;
    }

    void Pointer(std::string_view verb, const std::vector<std::string_view>& args) {
        if (args.size() < 2 || args.size() > 3) {
            Fail("expected '<frame> " + std::string(verb) + " <x> <y> [finger]'");
            return;
        }
        float x, y;
        if (!Fraction(args[0], "x", x) || !Fraction(args[1], "y", y)) return;
        int finger = 0;
        if (args.size() == 3 && (!ParseNumber(args[2], finger) || finger < 0 || finger > kMaxFinger)) {
            Fail("finger '" + std::string(args[2]) + "' is not in 0.." + std::to_string(kMaxFinger));
            return;
        }
        ReplayAction action = verb == "down"   ? ReplayAction::Down
                              : verb == "move" ? ReplayAction::Move
                                               : ReplayAction::Up;
        Add(frame_, action, x, y, finger);
    }

    void Tap(const std::vector<std::string_view>& args) {
        if (args.size() != 2) {
            Fail("expected '<frame> tap <x> <y>'");
            return;
        }
        float x, y;
        if (!Fraction(args[0], "x", x) || !Fraction(args[1], "y", y)) return;
        // The Up is appended right behind the Down although it belongs to the next frame; the sort
        // in Replay::Parse moves it into place.
        Add(frame_, ReplayAction::Down, x, y);
        Add(frame_ + 1, ReplayAction::Up, x, y);
    }

    void Key(const std::vector<std::string_view>& args) {
        if (args.size() != 1) {
            Fail("expected '<frame> key <name>'");
            return;
        }
        Add(frame_, ReplayAction::KeyDown, 0, 0, 0, std::string(args[0]));
        Add(frame_ + 1, ReplayAction::KeyUp, 0, 0, 0, std::string(args[0]));
    }

    void Click(std::string_view target) {
        if (target.empty()) {
            Fail("expected '<frame> click <path or name>'");
            return;
        }
        Add(frame_, ReplayAction::Click, 0, 0, 0, std::string(target));
    }

    void Ad(const std::vector<std::string_view>& args) {
        if (args.size() != 1 || std::find(kAdWords.begin(), kAdWords.end(), args[0]) == kAdWords.end()) {
            std::string words;
            for (std::string_view w : kAdWords) words += (words.empty() ? "" : "|") + std::string(w);
            Fail("expected '<frame> ad <" + words + ">'");
            return;
        }
        Add(frame_, ReplayAction::Ad, 0, 0, 0, std::string(args[0]));
    }

    int line_;
    int frame_ = 0;
    std::vector<ReplayEvent>& events_;
    std::vector<std::string>& errors_;
};

}  // namespace

std::optional<Replay> Replay::Parse(std::string_view text, std::vector<std::string>& errors) {
    // The list may already hold messages from the caller, so failure is judged by its growth and
    // not by its being non-empty.
    size_t errorsBefore = errors.size();
    Replay replay;
    int line = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        // The last line may lack a '\n'; then all that is left is consumed. A closing '\n' adds no
        // extra line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        LineParser(++line, replay.events_, errors).Parse(current);
    }
    if (errors.size() != errorsBefore) return std::nullopt;
    // Stability keeps file order inside a frame. With "5 tap 0.1 0.1" above "6 down 0.2 0.2", the
    // tap's Up at 6 was added first and stays ahead of the Down, so finger 0 is released before it
    // is pressed again.
    std::stable_sort(replay.events_.begin(), replay.events_.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
    return replay;
}

std::optional<Replay> Replay::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        errors.push_back("cannot read replay file '" + file.string() + "'");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The string is a temporary that dies after this call; the events copy their text and keep no
    // views into it.
    return Parse(text.str(), errors);
}

}  // namespace engine
