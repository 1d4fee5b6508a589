#pragma once
// Picks the language of the texts when created: the code stored under "SelectedLanguageCode" when
// there is one (it need not be a supported language), else the device's language when it is
// supported, else the default system language's. It tells Localisation and raises
// onLanguageChange when the code changes. Writing SelectedLanguageCode stores the code for the next
// launch too.
//
// A stored code that could not name a language folder (letters, digits, '-' and '_', at most 16)
// is refused with a warning and the initial code is used. One instance: a later one destroys its
// object without a word.

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "toolkit/localisationkit/system_language.h"

namespace LocalisationKit {

struct LanguageDefinition {
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string languageCode;
    bool rightToLeft = false;  // kept for scenes; no operation reads it
    bool flip = false;         // kept for scenes; no operation reads it
};

class Language : public engine::SingleInstance<Language> {
public:
    static inline const std::string mc_oSelectedLanguageCodeSaveKey = "SelectedLanguageCode";
    static inline const std::string mc_oUndefinedLanguageCode = "Undefined Language Code";
    // Raised after the selected code changed.
    static inline engine::Event<> onLanguageChange;

    // The editor's stand-in for the device language; no editor runs here, so it never applies.
    bool overrideSystemLanguageInEditor = false;
    SystemLanguage editorOverrideSystemLanguage = SystemLanguage::English;
    SystemLanguage defaultSystemLanguage = SystemLanguage::English;
    std::vector<LanguageDefinition> supportedLanguages{{SystemLanguage::English, "en"}};
    LanguageDefinition selectedLanguage;  // kept for scenes; no operation reads it

    const std::string& SelectedLanguageCode() const { return selectedLanguageCode_; }
    // Stores the code, then selects it. A code that could not name a folder is refused (logged).
    void SetSelectedLanguageCode(const std::string& code);
    void SetLanguageCodeFromHTML(const std::string& a_oLanguageCode) { SetSelectedLanguageCode(a_oLanguageCode); }
    // The code of the entry for defaultSystemLanguage ("en-GB" when the list has none).
    std::string DefaultLanguageCode() const;
    // The device's language when supported, else the default one's.
    std::string InitialLanguageCode() const;

    void OnCreate() override;

private:
    const LanguageDefinition* DefinitionFor(SystemLanguage language) const;
    void Apply(const std::string& code);

    std::string selectedLanguageCode_;
    std::map<SystemLanguage, LanguageDefinition> languageDefinitionBySystemLanguage_;
};

}  // namespace LocalisationKit
