#pragma once
// Every text the pages build passes through here, so a translation table would apply everywhere.
// The game ships in one language: Translate hands its text back.

#include <map>
#include <string>

namespace pugi {
class xml_node;
}

namespace skyhoop {

class Translator {
public:
    static std::string Translate(const std::string& baseText);
    // Run by the game state at start-up; there is nothing to load.
    static void Load() {}
    // Fills the table from <text value="..."><language>...</language></text> nodes. Throws
    // std::invalid_argument on a key that is present already.
    static void LoadLanguage(const pugi::xml_node& document, const std::string& language);

    static const std::map<std::string, std::string>& Traductions() { return traductions; }
    static bool Loaded() { return loaded; }
    // The back action forgets the table with the game.
    static void Clear() { traductions.clear(); }

private:
    static inline std::map<std::string, std::string> traductions;
    static inline bool loaded = false;
};

}  // namespace skyhoop
