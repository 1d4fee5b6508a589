#include "toolkit/localisationkit/localisation.h"

#include <vector>

namespace LocalisationKit {
namespace {

// A UTF-8 continuation byte belongs to the character before it.
bool Continues(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string Localisation::DefaultLanguageCode() {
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
    while (true) {
        std::string::size_type end = text.find('\n', start);
        flipped += Reverse(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        flipped += '\n';
        start = end + 1;
    }
    return flipped;
}

void Localisation::Reset() {
    defaultLanguageCodeOverrided_ = false;
    overridedDefaultLanguageCode_.clear();
    languageCodeSelected_ = false;
    selectedLanguageCode_.clear();
}

}  // namespace LocalisationKit
