#pragma once
// Reads the challenge list (the XML text resource "skyhoop/challenges") into the registered
// challenges: the k-th "challenge" element fills the challenge named "Challenge k". Every value sits
// in an attribute named "value"; numbers use a point whatever the locale. Time scale, scroll speed,
// gravity and flap force (rules and hoop triggers alike) outside the bounds a course can be flown
// with are logged and brought within them.

#include <stdexcept>
#include <string>

namespace pugi {
class xml_node;
}

namespace skyhoop {

class AbstractHoop;

class ChallengeParser {
public:
    static constexpr const char* kResource = "skyhoop/challenges";
    // Hoops of one challenge past this are logged and left out: a course is built whole at its start.
    static constexpr int kMaxHoops = 200;

    // A value the reader cannot use; the message names the element and the reason.
    class BadValue : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Reads the list once per visit. A list that cannot be read, or a bad value in it, is logged;
    // what was read before the bad value is kept, and the list is read again on the next call.
    static void LoadChallenges();
    // Parses a list's text; false (logged) when it is not well-formed, has no element, or holds a
    // bad value.
    static bool LoadFromText(const std::string& text);
    // Walks the children of the root element. Throws BadValue.
    static void BuildChallenges(const pugi::xml_node& root);
    // One hoop from a "hoop" element. Throws BadValue.
    static AbstractHoop LoadHoop(const pugi::xml_node& node);

    static bool IsLoaded() { return loaded; }
    // The back action clears it with the challenge registry.
    static void ClearLoaded() { loaded = false; }

    // Locale-free readers of the list's value syntax. Throw BadValue naming `element`.
    static float ParseNumber(const std::string& text, const std::string& element);
    static int ParseCount(const std::string& text, const std::string& element);

private:
    static inline bool loaded = false;
};

}  // namespace skyhoop
