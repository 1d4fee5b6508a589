#pragma once
// Swaps the fonts of 3D texts per language. Each language has a scheme, a list of fonts in the same
// order as the reference language's ("en"); a text whose initial font is the reference scheme's
// entry i takes the current language's entry i, with its character scale, case and style. The
// current language is the one selected when the component is created (the "fallback" scheme for a
// language without one, else the reference itself); a later change of language keeps that map.
//
// One instance, kept across scene loads: a later one destroys its object without a word. Create it
// after the Language component.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/render/text_mesh.h"
#include "toolkit/localisationkit/text_case.h"

namespace LocalisationKit {

// The host's font styles. Fonts here have a regular and a bold face: the bold styles take the bold
// face, italic ones the regular.
enum class EFontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct LanguageFont {
    std::string font;
    float characterScaleOffset = 0;
    ETextCase textCase = ETextCase::Free;
    EFontStyle fontStyle = EFontStyle::Normal;
};

class FontLocalisationScheme : public engine::Component {
public:
    std::vector<LanguageFont> fonts;
};

struct LanguageFonts {
    std::string languageCode;
    engine::Ref<FontLocalisationScheme> fontLocalisationScheme;

    // The scheme's fonts; none without a scheme.
    const std::vector<LanguageFont>& Fonts() const;
};

// The font and size a 3D text was made with, kept to localise it again from the same start.
struct Text3DFontParameters {
    std::string font;
    float characterSize = 1;

    void CopyFrom(const engine::TextMesh& a_rText3D);
};

class FontLocalisation : public engine::SingleInstance<FontLocalisation> {
public:
    static inline const std::string kFallbackLanguageCode = "fallback";

    std::string referenceLanguageCode = "en";
    std::vector<LanguageFonts> languageFonts;

    // Nothing unless both a FontLocalisation and a Language exist.
    static void ApplyFontLocalisation(engine::TextMesh* a_rText3D,
                                      const Text3DFontParameters& a_rInitialText3DFontParameters);

    // The font a reference font becomes; none for a font the reference scheme does not list.
    const LanguageFont* CurrentFontFor(const std::string& referenceFont) const;

    void OnCreate() override;

private:
    const LanguageFonts* SchemeFor(const std::string& languageCode) const;

    std::map<std::string, LanguageFonts> fontSchemeByLanguageCode_;
    std::map<std::string, LanguageFont> referenceFontToCurrentLanguageFont_;
};

}  // namespace LocalisationKit
