/*
 * Works out, once at creation, which font of the selected language replaces each reference font,
 * then applies that map to single 3D texts. OnCreate indexes the schemes by language code and
 * pairs the reference and current lists by position. ApplyFontLocalisation reads the finished map
 * through the instance and sets face, size and case from the text's initial parameters. The map is
 * not rebuilt later, so the selected code must be set before OnCreate runs.
 */
#include "toolkit/localisationkit/font_localisation.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "toolkit/editorkit/component_builder_utility.h"
#include "toolkit/localisationkit/language.h"
#include "toolkit/localisationkit/localisation.h"
#include "toolkit/localisationkit/text_3d_case.h"

namespace LocalisationKit {
namespace {

constexpr std::string_view kBoldSuffix = "-Bold";

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The face of the style: the bold styles add the bold suffix, the others take the regular face.
std::string FaceOf(const std::string& font, EFontStyle style) {
    // Any bold suffix is removed first, so "Arial-Bold" gives "Arial" for Normal and "Arial-Bold",
    // not "Arial-Bold-Bold", for Bold.
    std::string regular = EndsWith(font, kBoldSuffix) ? font.substr(0, font.size() - kBoldSuffix.size()) : font;
    bool bold = style == EFontStyle::Bold || style == EFontStyle::BoldAndItalic;
    return bold ? regular + std::string(kBoldSuffix) : regular;
}

}  // namespace

const std::vector<LanguageFont>& LanguageFonts::Fonts() const {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::vector<LanguageFont> none;
    const FontLocalisationScheme* scheme = fontLocalisationScheme.get();
    return scheme ? scheme->fonts : none;
}

void Text3DFontParameters::CopyFrom(const engine::TextMesh& a_rText3D) {
    font = a_rText3D.FontName();
    characterSize = a_rText3D.CharacterSize();
}

void FontLocalisation::OnCreate() {
    if (!ClaimInstance(engine::kFirstWins)) return;
    if (!object().Parent()) engine::DontDestroyOnLoad(&object());
    fontSchemeByLanguageCode_.clear();
    // emplace keeps the first entry when a language code is listed twice.
    for (const LanguageFonts& fonts : languageFonts) fontSchemeByLanguageCode_.emplace(fonts.languageCode, fonts);

    referenceFontToCurrentLanguageFont_.clear();
    const LanguageFonts* reference = SchemeFor(referenceLanguageCode);
    if (!reference) {
        engine::Log::Error("FontLocalisation: no font scheme for the reference language \"" + referenceLanguageCode +
                           "\"; texts keep their fonts");
        return;
    }
    const LanguageFonts* current = SchemeFor(Localisation::SelectedLanguageCode());
    if (!current) current = SchemeFor(kFallbackLanguageCode);
    if (!current) current = reference;
    const std::vector<LanguageFont>& from = reference->Fonts();
    const std::vector<LanguageFont>& to = current->Fonts();
    // Pairs by index. With three reference fonts and two current ones, the third maps to its own
    // reference entry, so that entry's scale, case and style still apply. A font listed twice in
    // the reference keeps its first pairing.
    for (std::size_t i = 0; i < from.size(); ++i)
        referenceFontToCurrentLanguageFont_.emplace(from[i].font, i < to.size() ? to[i] : from[i]);
}

const LanguageFonts* FontLocalisation::SchemeFor(const std::string& languageCode) const {
    auto it = fontSchemeByLanguageCode_.find(languageCode);
    return it == fontSchemeByLanguageCode_.end() ? nullptr : &it->second;
}

const LanguageFont* FontLocalisation::CurrentFontFor(const std::string& referenceFont) const {
    auto it = referenceFontToCurrentLanguageFont_.find(referenceFont);
    return it == referenceFontToCurrentLanguageFont_.end() ? nullptr : &it->second;
}

void FontLocalisation::ApplyFontLocalisation(engine::TextMesh* a_rText3D,
                                             const Text3DFontParameters& a_rInitialText3DFontParameters) {
    const FontLocalisation* localisation = Instance();
    if (!localisation || !Language::Instance() || !a_rText3D) return;
    const LanguageFont* font = localisation->CurrentFontFor(a_rInitialText3DFontParameters.font);
    if (!font) return;
    a_rText3D->SetFontName(FaceOf(font->font, font->fontStyle));
    // Scaled from the initial size, not the present one, so repeated calls do not add up: size 10
    // with offset 0.2 gives 12 each time.
    a_rText3D->SetCharacterSize(a_rInitialText3DFontParameters.characterSize * (1 + font->characterScaleOffset));
    auto* textCase = EditorKit::ComponentBuilderUtility::GetOrAddComponent<Text3DCase>(a_rText3D);
    // The case is set before ApplyConstraint, which reads it and changes the text at once instead
    // of at the next late update.
    textCase->textCase = font->textCase;
    textCase->ApplyConstraint();
}

}  // namespace LocalisationKit
