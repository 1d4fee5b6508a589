/*
 * Decides the selected language code, hands it to Localisation and tells listeners. OnCreate
 * indexes the supported languages, sets the fallback code and then takes the stored code or the
 * initial one. Both OnCreate and the setter end in Apply, the one place where the selection
 * changes.
 */
#include "toolkit/localisationkit/language.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "toolkit/localisationkit/localisation.h"

namespace LocalisationKit {

void Language::OnCreate() {
    if (!ClaimInstance(engine::kFirstWins)) return;
    languageDefinitionBySystemLanguage_.clear();
    // For a system language listed twice, the first definition stays.
    for (const LanguageDefinition& definition : supportedLanguages)
        languageDefinitionBySystemLanguage_.emplace(definition.systemLanguage, definition);
    // Set before Apply, whose listeners may look up texts and need the right fallback.
    Localisation::SetDefaultLanguageCode(DefaultLanguageCode());

    std::string code = engine::Prefs::GetString(mc_oSelectedLanguageCodeSaveKey, mc_oUndefinedLanguageCode);
    // The marker for "nothing stored" contains spaces, so SetSelectedLanguageCode refuses it and
    // it cannot be saved as a real choice.
    if (code == mc_oUndefinedLanguageCode) {
        code = InitialLanguageCode();
    } else if (!Localisation::IsValidLanguageCode(code)) {
        engine::Log::Warning("Language: the stored language code \"" + code + "\" cannot name a language; " +
                             InitialLanguageCode() + " is used");
        code = InitialLanguageCode();
    }
    // An initial code is applied but not stored, so the next launch looks at the device's language
    // again.
    Apply(code);
}

const LanguageDefinition* Language::DefinitionFor(SystemLanguage language) const {
    auto it = languageDefinitionBySystemLanguage_.find(language);
    return it == languageDefinitionBySystemLanguage_.end() ? nullptr : &it->second;
}

std::string Language::DefaultLanguageCode() const {
    const LanguageDefinition* definition = DefinitionFor(defaultSystemLanguage);
    return definition ? definition->languageCode : Localisation::kDefaultLanguageCode;
}

std::string Language::InitialLanguageCode() const {
    SystemLanguage device = engine::Application::IsEditor() && overrideSystemLanguageInEditor
                                ? editorOverrideSystemLanguage
                                : DeviceSystemLanguage();
    if (const LanguageDefinition* definition = DefinitionFor(device)) return definition->languageCode;
    return DefaultLanguageCode();
}

void Language::SetSelectedLanguageCode(const std::string& code) {
    if (!Localisation::IsValidLanguageCode(code)) {
        engine::Log::Warning("Language: \"" + code + "\" cannot name a language; the selection stays " +
                             selectedLanguageCode_);
        return;
    }
    // Stored even when the code is already selected, which turns a code taken from the device into
    // a lasting choice.
    engine::Prefs::SetString(mc_oSelectedLanguageCodeSaveKey, code);
    Apply(code);
}

void Language::Apply(const std::string& code) {
    if (code == selectedLanguageCode_) return;
    selectedLanguageCode_ = code;
    // Localisation must have the new code before the event, or listeners that refresh their texts
    // would read the old language.
    Localisation::SetSelectedLanguageCode(code);
    onLanguageChange.Invoke();
}

}  // namespace LocalisationKit
