#pragma once
// Texts by string id, per language code. The codes: the default language (the one a missing
// translation falls back to) and the selected one; both start as "en-GB" until set.
//
// A language's table is every text resource in the folder "localisation/<code>", read on its first
// lookup and kept for the run: XML documents whose "String" elements, at any depth, give an id (the
// attribute "id") and its text. A repeated id keeps the text read first and is logged with its file;
// a file that does not parse is logged and left out whole, so its ids fall back to the default
// language. A code that could not name a folder (see IsValidLanguageCode) has an empty table.

#include <map>
#include <string>
#include <string_view>

namespace LocalisationKit {

class Localisation {
public:
    static constexpr const char* kDefaultLanguageCode = "en-GB";
    // Where the language folders are, under the asset root.
    static constexpr const char* kTablesFolder = "localisation";
    // A code names a folder: letters, digits, '-' and '_', 1 to 16 of them.
    static constexpr std::size_t kMaxLanguageCodeLength = 16;

    struct LocalisedLanguage {
        std::string languageCode;
        std::map<std::string, std::string, std::less<>> stringById;
    };

    // The text in the selected language.
    static std::string GetString(const std::string& stringId);
    // The text in that language, else in the default language, else the id itself.
    static std::string GetString(const std::string& stringId, const std::string& languageCode);
    // The table of a language, read on first use.
    static const LocalisedLanguage& Language(const std::string& languageCode);
    static bool IsValidLanguageCode(std::string_view code);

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

    // Back to the state of a new run: codes unset, no table read.
    static void Reset();

private:
    static void Load(LocalisedLanguage& language);

    static inline std::map<std::string, LocalisedLanguage, std::less<>> languageByLanguageCode_;
    static inline bool defaultLanguageCodeOverrided_ = false;
    static inline std::string overridedDefaultLanguageCode_;
    static inline bool languageCodeSelected_ = false;
    static inline std::string selectedLanguageCode_;
};

}  // namespace LocalisationKit
