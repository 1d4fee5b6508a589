/*
 * Parses a small line-based text format into a SectionTemplate. ParseSection strips comments and
 * hands each line to ReadLine, whose first word picks the kind; obstacle and repeater lines then
 * pass their key=value words through ReadWords to the key readers. A false result travels back up
 * the same path and drops the whole line, while the lines before and after it still count. What no
 * line sets keeps the defaults of the structs.
 */
#include "games/floatara/rules/section_template.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "games/floatara/util/quillo_utils.h"

namespace floatara {
namespace {

// What a section can be played with: every number finite and within a thousand, sizes up to a few
// screens, repeats no faster than ten a second and at most a hundred of them.
constexpr float kMaxMagnitude = 1000;
constexpr float kMaxSize = 20;
constexpr float kMinRepeatSeconds = 0.1f;
constexpr float kMaxRepeatCount = 100;

// Writes out only on success. The whole text must be the number, so "1.5x" fails.
bool ReadFloat(std::string_view text, float& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", hence the finite check.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || std::fabs(value) > kMaxMagnitude) return false;
    out = value;
    return true;
}

// Splits at the first comma: "1,-2.5" reads as x 1 and y -2.5, while "1,2,3" fails because "2,3"
// is not one number. The x may already be written when y fails, so callers must discard the target
// on false.
bool ReadPair(std::string_view text, glm::vec2& out) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    return ReadFloat(text.substr(0, comma), out.x) && ReadFloat(text.substr(comma + 1), out.y);
}

bool ReadShape(std::string_view text, ObstacleShape& out) {
    if (text == "box")
        out = ObstacleShape::Box;
    else if (text == "circle")
        out = ObstacleShape::Circle;
    else if (text == "triangle")
        out = ObstacleShape::Triangle;
    else
        return false;
    return true;
}

// One key=value of an obstacle; false when the key is unknown or the value unreadable.
bool ReadObstacleKey(std::string_view key, std::string_view value, ObstacleSpec& o) {
    if (key == "at") return ReadPair(value, o.position);
    // The size is stored before its range is checked; that does no harm because a false result
    // discards the obstacle being built.
    if (key == "size")
        return ReadPair(value, o.size) && o.size.x > 0 && o.size.y > 0 && o.size.x <= kMaxSize &&
               o.size.y <= kMaxSize;
    if (key == "turn") return ReadFloat(value, o.turn);
    if (key == "vel") return ReadPair(value, o.velocity);
    if (key == "addVel") return ReadPair(value, o.additionalVelocity);
    if (key == "spin") return ReadFloat(value, o.angularVelocity);
    if (key == "addSpin") return ReadFloat(value, o.additionalAngular);
    if (key == "gravity") return ReadFloat(value, o.gravityScale);
    if (key == "gravityAt") return ReadFloat(value, o.gravityHeight);
    if (key == "velocityAt") return ReadFloat(value, o.velocityHeight);
    if (key == "mass") return ReadFloat(value, o.mass) && o.mass > 0;
    if (key == "massAt") return ReadFloat(value, o.massHeight);
    if (key == "fall") return ReadFloat(value, o.bodyGravity);
    if (key == "bodyMass") return ReadFloat(value, o.bodyMass) && o.bodyMass > 0;
    if (key == "pivot") {
        // Read aside, so the optional stays empty unless both numbers are good.
        glm::vec2 p;
        if (!ReadPair(value, p)) return false;
        o.pivot = p;
        return true;
    }
    // Needed by "repeat" lines, whose first word does not name a shape.
    if (key == "shape") return ReadShape(value, o.shape);
    return false;
}

// Takes the repeater's own keys first and passes the rest to the obstacle it drops, so one line
// describes both. The obstacle's "at" stays separate from the repeater's "from".
bool ReadRepeaterKey(std::string_view key, std::string_view value, RepeaterSpec& r) {
    if (key == "from") return ReadPair(value, r.position);
    if (key == "delay") return ReadFloat(value, r.delay);
    if (key == "every") return ReadFloat(value, r.time) && r.time >= kMinRepeatSeconds;
    if (key == "count") return ReadFloat(value, r.count) && r.count >= 0 && r.count <= kMaxRepeatCount;
    if (key == "build") return ReadPair(value, r.buildVelocity);
    return ReadObstacleKey(key, value, r.obstacle);
}

// Applies each word of the line; a bare "random" or "locked" is a switch.
template <class Apply>
bool ReadWords(std::istringstream& words, ObstacleSpec& obstacle, Apply apply) {
    std::string word;
    while (words >> word) {
        if (word == "random") {
            obstacle.randomizer = true;
            continue;
        }
        if (word == "locked") {
            obstacle.locked = true;
            continue;
        }
        // Splits at the first '='; a word without one, unless it is a switch, fails the line.
        size_t eq = word.find('=');
        if (eq == std::string::npos) return false;
        if (!apply(std::string_view(word).substr(0, eq), std::string_view(word).substr(eq + 1))) return false;
    }
    return true;
}

bool ReadLine(const std::string& line, SectionTemplate& section) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    ObstacleShape shape;
    if (ReadShape(kind, shape)) {
        // Built in a local and added after the last word has been read, so a bad word never leaves
        // a half-read obstacle in the section.
        ObstacleSpec o;
        o.shape = shape;
        if (!ReadWords(words, o, [&](auto k, auto v) { return ReadObstacleKey(k, v, o); })) return false;
        section.obstacles.push_back(o);
        return true;
    }
    if (kind == "repeat") {
        RepeaterSpec r;
        if (!ReadWords(words, r.obstacle, [&](auto k, auto v) { return ReadRepeaterKey(k, v, r); }))
            return false;
        section.repeaters.push_back(r);
        return true;
    }
    if (kind == "rain") {
        std::string at;
        glm::vec2 p;
        // rfind from position 0 tests for the prefix alone; substr(3) then skips "at=".
        if (!(words >> at) || at.rfind("at=", 0) != 0 || !ReadPair(std::string_view(at).substr(3), p))
            return false;
        section.rains.push_back(p);
        return true;
    }
    if (kind == "back") {
        // Both colour words are read before either is stored, so a line with one colour changes
        // nothing.
        std::string back, grad;
        if (!(words >> back)) return false;
        if (back == "none") {
            // ApplyColorTable skips a section with this flag off.
            section.hasBack = false;
            return true;
        }
        if (!(words >> grad)) return false;
        section.back = QuilloUtils::HexToColor(back);
        section.grad = QuilloUtils::HexToColor(grad);
        return true;
    }
    if (kind == "height") {
        // Read aside first: a refused height must not replace the section's own.
        std::string h;
        float height = 0;
        if (!(words >> h) || !ReadFloat(h, height) || height <= 0) return false;
        section.height = height;
        return true;
    }
    return false;
}

}  // namespace

SectionTemplate ParseSection(const std::string& name, const std::string& text) {
    SectionTemplate section;
    section.name = name;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counts blank and comment lines too, so the logged number matches the text.
        ++number;
        // Cuts from the first '#' wherever it stands, so colours have to be written without one.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // The '\r' covers text with Windows line ends, whose blank lines would otherwise be logged
        // as unreadable.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!ReadLine(line, section))
            engine::Log::Warning("Section " + name + " line " + std::to_string(number) +
                                 " not read: " + line);
    }
    return section;
}

}  // namespace floatara
