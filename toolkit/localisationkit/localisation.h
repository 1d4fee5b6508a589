#pragma once
// Texts by string id, per language code. The codes: the default language (the one a missing
// translation falls back to) and the selected one; both start as "en-GB" until set.

#include <string>

namespace LocalisationKit {

class Localisation {
public:
    static constexpr const char* kDefaultLanguageCode = "en-GB";

    // The override once one was written, else "en-GB".
    static std::string DefaultLanguageCode();
    static void SetDefaultLanguageCode(const std::string& code);
    // The code once one was written, else "en-GB" (never the default's override).
    static std::string SelectedLanguageCode();
    static void SetSelectedLanguageCode(const std::string& code);

    // Each line reversed, the line feeds kept in place. Characters are UTF-8 sequences, kept whole.
    static std::string FlipString(const std::string& text);
    // The whole text reversed, characters kept whole.
    static std::string Reverse(const std::string& text);

    // Back to the state of a new run.
    static void Reset();

private:
    static inline bool defaultLanguageCodeOverrided_ = false;
    static inline std::string overridedDefaultLanguageCode_;
    static inline bool languageCodeSelected_ = false;
    static inline std::string selectedLanguageCode_;
};

}  // namespace LocalisationKit
