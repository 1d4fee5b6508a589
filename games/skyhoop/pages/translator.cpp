/*
 * Fills a static table of translations from XML, while Translate returns its input without
 * consulting that table.
 */
#include "games/skyhoop/pages/translator.h"

#include <cctype>
#include <stdexcept>

#include <pugixml.hpp>

namespace skyhoop {

std::string Translator::Translate(const std::string& baseText) {
    return baseText;
}

void Translator::LoadLanguage(const pugi::xml_node& document, const std::string& language) {
    for (pugi::xml_node text : document.children("text")) {
        pugi::xml_node translation = text.child(language.c_str());
        if (!translation) continue;
        std::string key = text.attribute("value").as_string();
        // Keys are lower-cased, so "Play" and "PLAY" collide and throw; entries added before the
        // throw remain in the table.
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!traductions.emplace(key, translation.text().as_string()).second)
            throw std::invalid_argument("An item with the same key has already been added: " + key);
    }
}

}  // namespace skyhoop
