/*
 * Joins prefix, localised string and suffix, and writes the result to the text component found on
 * the same object. Each OnCreate finds that component and runs the first update; later updates
 * repeat the work from the fields as they are then.
 */
#include "toolkit/localisationkit/localised_text.h"

#include "engine/core/object.h"
#include "toolkit/localisationkit/localisation.h"
#include "toolkit/localisationkit/text_case.h"

namespace LocalisationKit {

std::string LocalisedString::Value() const {
    return Localisation::GetString(localisationID);
}

void LocalisedUIText::OnCreate() {
    uiText_ = object().GetComponent<engine::ui::Text>();
    UpdateText();
}

void LocalisedUIText::UpdateText() {
    engine::ui::Text* text = uiText_.get();
    if (!text) return;
    std::string value = prefix + localisedText.Value() + suffixe;
    // Applied to the joined text, so prefix and suffix change case too.
    if (caseMode == ECaseMode::ForceUpperCase) value = ToUpperCase(value);
    if (caseMode == ECaseMode::ForceLowerCase) value = ToLowerCase(value);
    text->SetText(std::move(value));
}

void LocalisedText3D::OnCreate() {
    text3D_ = object().GetComponent<engine::TextMesh>();
    // Copied before the first update, which overwrites font and size. Later updates need the
    // original font as the key and the original size as the base.
    if (text3D_) initialText3DFontParameters_.CopyFrom(*text3D_);
    UpdateText();
}

void LocalisedText3D::UpdateText() {
    engine::TextMesh* text = text3D_.get();
    if (!text) return;
    std::string value = prefix + localisedText.Value() + suffixe;
    text->SetText(forceUpper ? ToUpperCase(value) : value);
    // Comes after SetText because it also applies the font's case to the text now in the mesh.
    FontLocalisation::ApplyFontLocalisation(text, initialText3DFontParameters_);
}

void LocalisedText3DFont::OnCreate() {
    text3D_ = object().GetComponent<engine::TextMesh>();
    if (text3D_) initialText3DFontParameters_.CopyFrom(*text3D_);
    UpdateFont();
}

void LocalisedText3DFont::UpdateFont() {
    FontLocalisation::ApplyFontLocalisation(text3D_.get(), initialText3DFontParameters_);
}

}  // namespace LocalisationKit
