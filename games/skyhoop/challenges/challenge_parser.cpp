/*
 * Reads the XML challenge list and fills the challenge buttons that already exist, matching them
 * by position: the third challenge element goes to "Challenge 3". LoadChallenges fetches the text,
 * LoadFromText parses it, and BuildChallenges hands each rule to ReadRule, which passes hoops on
 * to LoadHoop. A malformed value is thrown as BadValue from the helpers and caught in
 * LoadFromText, which ends the reading there; challenges finished before that point keep what they
 * were given. The buttons must have been created before the list is read.
 */
#include "games/skyhoop/challenges/challenge_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "games/skyhoop/challenges/challenge.h"

namespace skyhoop {
namespace {

using BadValue = ChallengeParser::BadValue;

// Text made up of blanks alone gives an empty string, which both number parsers reject.
std::string Trimmed(const std::string& text) {
    size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string::npos) return {};
    size_t to = text.find_last_not_of(" \t\r\n");
    return text.substr(from, to - from + 1);
}

// A missing attribute throws, but value="" is returned as an empty string, so each caller decides
// whether empty is acceptable: a description may be empty, a number may not.
std::string Value(const pugi::xml_node& node) {
    pugi::xml_attribute value = node.attribute("value");
    if (!value) throw BadValue(std::string("<") + node.name() + "> has no attribute \"value\"");
    return value.value();
}

float Number(const pugi::xml_node& node) {
    return ChallengeParser::ParseNumber(Value(node), node.name());
}

// The physics a course can still be flown with: a time scale far from 1 runs the frame loop dry or
// stops the clock, a scroll speed of 0 or less never reaches the finish, and a huge pull or flap
// throws the ball out of every number.
struct Bounds {
    float low, high;
};

// Null means the name has no limits; PhysicsNumber then returns the value unchanged.
const Bounds* PhysicsBounds(const std::string& name) {
    static const Bounds timeScale{0.25f, 4}, scrollSpeed{0.5f, 50}, pull{-500, 500};
    if (name == "timeScale") return &timeScale;
    if (name == "scrollSpeed") return &scrollSpeed;
    if (name == "gravity" || name == "flapForce") return &pull;
    return nullptr;
}

// A physics rule or trigger, brought within its bounds with a log line.
float PhysicsNumber(const pugi::xml_node& node) {
    float value = Number(node);
    const Bounds* bounds = PhysicsBounds(node.name());
    if (!bounds || (value >= bounds->low && value <= bounds->high)) return value;
    // Out-of-range values are corrected and not rejected, so the rest of the list is still read: a
    // timeScale of 10 becomes 4, a scrollSpeed of 0 becomes 0.5.
    float bounded = std::clamp(value, bounds->low, bounds->high);
    std::ostringstream line;
    line << "ChallengeParser: <" << node.name() << "> value " << Value(node) << " is outside " << bounds->low
         << ".." << bounds->high << "; " << bounded << " is used";
    engine::Log::Warning(line.str());
    return bounded;
}

// The match is exact: "True", "1" or "true" with a space around it all read as false, without an
// error.
bool Flag(const pugi::xml_node& node) {
    return Value(node) == "true";
}

// An unknown word means no mirroring and is not reported.
Challenge::MirrorMode Mirror(const std::string& word) {
    if (word == "horizontal") return Challenge::MirrorMode::Horizontal;
    if (word == "vertical") return Challenge::MirrorMode::Vertical;
    if (word == "both") return Challenge::MirrorMode::Both;
    return Challenge::MirrorMode::None;
}

// Elements with an unknown name are ignored. A repeated rule replaces the earlier value, except
// for hoop, which appends to the course in list order.
void ReadRule(Challenge& c, const pugi::xml_node& node) {
    std::string name = node.name();
    if (name == "scrollSpeed")
        c.defaultScrollSpeed = PhysicsNumber(node);
    else if (name == "gravity")
        c.defaultGravity = PhysicsNumber(node);
    else if (name == "flapForce")
        c.defaultFlapForce = PhysicsNumber(node);
    else if (name == "timeScale")
        c.defaultTimeScale = PhysicsNumber(node);
    else if (name == "finishDistance")
        c.finishDistance = Number(node);
    else if (name == "description")
        c.description = Value(node);
    else if (name == "saveID")
        c.saveID = "Challenge " + Value(node);
    else if (name == "winSwishes") {
        std::string text = Value(node);
        if (text.empty()) throw BadValue("<winSwishes> is empty");
        // The first character is the operator and is cut off before the count is parsed: "=3"
        // means exactly 3, ">3" sets Greater with 3. Any first character other than '=' selects
        // Greater, so a bare "3" leaves an empty count and throws.
        c.testCondition = text[0] == '=' ? Challenge::Condition::Equal : Challenge::Condition::Greater;
        c.swishAmount = ChallengeParser::ParseCount(text.substr(1), name);
    } else if (name == "continue")
        c.hasContinue = Flag(node);
    else if (name == "pixel")
        c.pixel = Flag(node);
    else if (name == "narrow")
        c.narrow = Flag(node);
    else if (name == "gravityCentered")
        c.gravityCentered = Flag(node);
    else if (name == "flapCentered")
        c.flapCentered = Flag(node);
    else if (name == "invisible")
        c.invisible = Flag(node);
    else if (name == "mirror")
        c.mirror = Mirror(Value(node));
    else if (name == "hoop")
        c.AddHoop(ChallengeParser::LoadHoop(node));
}

}  // namespace

float ChallengeParser::ParseNumber(const std::string& raw, const std::string& element) {
    std::string text = Trimmed(raw);
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars does not accept a leading plus sign, so it is skipped here.
    if (begin != end && *begin == '+') ++begin;
    float value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // Parsing must use up the whole text, so "1.5x" is refused. The finite check is needed because
    // from_chars also accepts "inf" and "nan". The call ignores the locale, so the decimal sign is
    // a point on every device.
    if (begin == end || ec != std::errc() || ptr != end || !std::isfinite(value))
        throw BadValue("<" + element + "> value \"" + raw + "\" is not a number");
    return value;
}

int ChallengeParser::ParseCount(const std::string& raw, const std::string& element) {
    std::string text = Trimmed(raw);
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // "3.5" stops at the point and is refused, as is a number too large for int. A negative count
    // such as "-2" passes.
    if (begin == end || ec != std::errc() || ptr != end)
        throw BadValue("<" + element + "> count \"" + raw + "\" is not a whole number");
    return value;
}

// Fields without a child element keep the defaults of AbstractHoop. The four physics names become
// triggers, kept in list order with duplicates, and are held to the physics bounds; the hoop's own
// measures are not bounded.
AbstractHoop ChallengeParser::LoadHoop(const pugi::xml_node& node) {
    AbstractHoop hoop;
    hoop.type = Value(node);
    for (pugi::xml_node child : node.children()) {
        // Comments and text between the tags are nodes too and have no rule to offer.
        if (child.type() != pugi::node_element) continue;
        std::string name = child.name();
        if (name == "height")
            hoop.height = Number(child);
        else if (name == "angle")
            hoop.angle = Number(child);
        else if (name == "width")
            hoop.width = Number(child);
        else if (name == "speed")
            hoop.speed = Number(child);
        else if (name == "distance")
            hoop.distance = Number(child);
        else if (name == "bound")
            hoop.bound = Number(child);
        else if (name == "startPosition")
            hoop.startPosition = Number(child);
        else if (name == "startDirection")
            hoop.startDirection = Value(child);
        else if (name == "fromRight")
            hoop.fromRight = Flag(child);
        else if (name == "scrollSpeed" || name == "flapForce" || name == "gravity" || name == "timeScale")
            hoop.AddTrigger({name, PhysicsNumber(child)});
    }
    return hoop;
}

void ChallengeParser::BuildChallenges(const pugi::xml_node& root) {
    int k = 0;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element || std::strcmp(node.name(), "challenge") != 0) continue;
        // Counted before the lookup, so an entry without a button is skipped and the entries after
        // it keep their numbers.
        ++k;
        Challenge* challenge = nullptr;
        try {
            challenge = Challenge::Get("Challenge " + std::to_string(k));
        } catch (const std::out_of_range&) {
            continue;
        }
        int hoops = 0;
        for (pugi::xml_node rule : node.children()) {
            if (rule.type() != pugi::node_element) continue;
            // The counter grows for hoop elements alone, since the name is compared first. Testing
            // for exactly one above the limit logs the warning once per challenge, however many
            // hoops follow.
            if (std::strcmp(rule.name(), "hoop") == 0 && ++hoops > kMaxHoops) {
                if (hoops == kMaxHoops + 1)
                    engine::Log::Warning("ChallengeParser: challenge " + std::to_string(k) + " has more than " +
                                         std::to_string(kMaxHoops) + " hoops; the rest are left out");
                continue;
            }
            try {
                ReadRule(*challenge, rule);
            } catch (const BadValue& e) {
                // Thrown again with the number of the challenge, because the helpers know just the
                // element. Rules read before the bad one stay set on this challenge, and its Load
                // is not reached.
                throw BadValue("challenge " + std::to_string(k) + ": " + e.what());
            }
        }
        // Must come after all the rules: Load reads the state under saveID, which one of those
        // rules sets.
        challenge->Load();
    }
    // Buttons the list does not reach would all store their state under one shared key.
    for (Challenge* challenge : Challenge::Enumerate())
        if (challenge->saveID == Challenge::kDefaultSaveId)
            engine::Log::Warning("ChallengeParser: no list entry fills " + challenge->Name() +
                                 "; it keeps \"" + Challenge::kDefaultSaveId + "\"");
}

bool ChallengeParser::LoadFromText(const std::string& text) {
    // The nodes belong to this document and are valid only while it lives; what the challenges
    // keep is copied into their own strings and numbers.
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_string(text.c_str());
    if (!parsed) {
        engine::Log::Error(std::string("ChallengeParser: the challenge list is not well-formed: ") +
                           parsed.description());
        return false;
    }
    pugi::xml_node root = document.document_element();
    if (!root) {
        engine::Log::Error("ChallengeParser: the challenge list has no element");
        return false;
    }
    try {
        BuildChallenges(root);
    } catch (const BadValue& e) {
        engine::Log::Error(std::string("ChallengeParser: ") + e.what() +
                           "; the rest of the list is not read");
        return false;
    }
    return true;
}

void ChallengeParser::LoadChallenges() {
    // Reading the list a second time would append every hoop again, so a list read in full is not
    // read again.
    if (loaded) return;
    std::optional<std::string> text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::Log::Error(std::string("ChallengeParser: the challenge list ") + kResource +
                           " was not found");
        return;
    }
    if (LoadFromText(*text)) loaded = true;
}

}  // namespace skyhoop
