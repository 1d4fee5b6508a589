/*
 * Looks up texts by id in per-language tables that are filled from XML on first use. GetString
 * asks Language for a table, which calls Load the first time a code is seen, and tries the default
 * language's table when the id is missing. The tables and both codes are static, shared by all
 * callers and kept until Reset. Reverse and FlipString stand apart and only reorder the characters
 * of a given text.
 */
#include "toolkit/localisationkit/localisation.h"

#include <optional>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace LocalisationKit {
namespace {

// The text of an element and of everything inside it, in document order.
std::string InnerText(const pugi::xml_node& node) {
    // Markup inside a text is dropped but its words stay: "Hello <b>big</b> world" gives "Hello
    // big world". Comments and other node types add nothing.
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            text += InnerText(child);
    }
    return text;
}

// A UTF-8 continuation byte belongs to the character before it.
bool Continues(unsigned char byte) {
    // The top two bits of such a byte are 10. In "é", the bytes C3 A9, A9 passes the test and C3
    // does not.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string Localisation::DefaultLanguageCode() {
    // The flag decides, not the content, so even an empty code counts once written.
    return defaultLanguageCodeOverrided_ ? overridedDefaultLanguageCode_ : kDefaultLanguageCode;
}

void Localisation::SetDefaultLanguageCode(const std::string& code) {
    defaultLanguageCodeOverrided_ = true;
    overridedDefaultLanguageCode_ = code;
}

std::string Localisation::SelectedLanguageCode() {
    return languageCodeSelected_ ? selectedLanguageCode_ : kDefaultLanguageCode;
}

void Localisation::SetSelectedLanguageCode(const std::string& code) {
    languageCodeSelected_ = true;
    selectedLanguageCode_ = code;
}

std::string Localisation::Reverse(const std::string& text) {
    std::vector<std::string> characters;
    for (char c : text) {
        // Bytes are grouped into characters before the order is turned: 61 C3 A9 ("aé") becomes C3
        // A9 61. A continuation byte at the very start has no character to join and stands alone,
        // as back() needs a non-empty list.
        if (!characters.empty() && Continues(static_cast<unsigned char>(c)))
            characters.back() += c;
        else
            characters.emplace_back(1, c);
    }
    std::string reversed;
    reversed.reserve(text.size());
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) reversed += *it;
    return reversed;
}

std::string Localisation::FlipString(const std::string& text) {
    std::string flipped;
    flipped.reserve(text.size());
    std::string::size_type start = 0;
    // "abc\nde" becomes "cba\ned". The piece after the last line feed is handled before the loop
    // ends, so a trailing line feed is kept and an empty text gives an empty one.
    while (true) {
        std::string::size_type end = text.find('\n', start);
        flipped += Reverse(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        flipped += '\n';
        start = end + 1;
    }
    return flipped;
}

bool Localisation::IsValidLanguageCode(std::string_view code) {
    // The code becomes part of a resource path in Load. Without '/' and '.' among the accepted
    // characters, a code such as "../x" cannot lead out of the tables folder.
    if (code.empty() || code.size() > kMaxLanguageCodeLength) return false;
    for (char c : code) {
        bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '_') return false;
    }
    return true;
}

std::string Localisation::GetString(const std::string& stringId) {
    return GetString(stringId, SelectedLanguageCode());
}

std::string Localisation::GetString(const std::string& stringId, const std::string& languageCode) {
    const LocalisedLanguage& language = Language(languageCode);
    // An id that is present with an empty text counts as translated and does not fall back.
    if (auto it = language.stringById.find(stringId); it != language.stringById.end()) return it->second;
    const std::string fallback = DefaultLanguageCode();
    if (languageCode != fallback) {
        const LocalisedLanguage& defaults = Language(fallback);
        if (auto it = defaults.stringById.find(stringId); it != defaults.stringById.end()) return it->second;
    }
    return stringId;
}

const Localisation::LocalisedLanguage& Localisation::Language(const std::string& languageCode) {
    // The entry is added before loading, so a code that is refused or has no files keeps an empty
    // table and is neither read nor logged again until Reset. Map entries do not move when others
    // are added, so returned references last until Reset clears the map.
    auto [it, added] = languageByLanguageCode_.try_emplace(languageCode);
    if (added) {
        it->second.languageCode = languageCode;
        Load(it->second);
    }
    return it->second;
}

void Localisation::Load(LocalisedLanguage& language) {
    language.stringById.clear();
    const std::string& code = language.languageCode;
    if (!IsValidLanguageCode(code)) {
        engine::Log::Warning("Localisation: \"" + code + "\" cannot name a language folder; it has no texts");
        return;
    }
    const std::string folder = std::string(kTablesFolder) + "/" + code;
    // When two files give the same id, the order of this listing decides which text is kept.
    for (const std::string& name : engine::Resources::List(folder)) {
        const std::string path = folder + "/" + name;
        std::optional<std::string> text = engine::Resources::LoadText(path);
        // A resource that cannot be loaded is passed over without a log line.
        if (!text) continue;
        pugi::xml_document document;
        pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
        if (!parsed) {
            engine::Log::Error("Error parsing : " + path + "Msg : " + parsed.description());
            continue;
        }
        for (pugi::xpath_node found : document.select_nodes("//String")) {
            pugi::xml_node element = found.node();
            // A missing attribute reads as an empty string, so elements without an id share the id
            // "" and only the first is kept.
            std::string id = element.attribute("id").value();
            std::string translation = InnerText(element);
            auto [entry, added] = language.stringById.emplace(id, translation);
            if (!added)
                engine::Log::Error("The translation for " + id + " in " + code + " Already exist : " + entry->second +
                                   "\nThe new translation : " + translation + " will be ignored. File : " + path);
        }
    }
}

void Localisation::Reset() {
    languageByLanguageCode_.clear();
    defaultLanguageCodeOverrided_ = false;
    overridedDefaultLanguageCode_.clear();
    languageCodeSelected_ = false;
    selectedLanguageCode_.clear();
}

}  // namespace LocalisationKit
