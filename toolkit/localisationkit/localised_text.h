#pragma once
// Localised texts in UI texts and 3D texts of their objects: a prefix, the string of an id in the
// selected language and a suffix, set when created and on UpdateText (not on a change of language
// by themselves). A 3D text also takes its language's font.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "toolkit/localisationkit/font_localisation.h"

namespace LocalisationKit {

struct LocalisedString {
    std::string localisationID;

    std::string Value() const;
};

enum class ECaseMode { None = 0, ForceUpperCase = 1, ForceLowerCase = 2 };

class LocalisedUIText : public engine::Component {
public:
    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    ECaseMode caseMode = ECaseMode::None;

    void UpdateText();
    void OnCreate() override;

private:
    engine::Ref<engine::ui::Text> uiText_;
};

class LocalisedText3D : public engine::Component {
public:
    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    bool forceUpper = false;

    void UpdateText();
    void OnCreate() override;

private:
    engine::Ref<engine::TextMesh> text3D_;
    Text3DFontParameters initialText3DFontParameters_;
};

class LocalisedText3DFont : public engine::Component {
public:
    void UpdateFont();
    void OnCreate() override;

private:
    engine::Ref<engine::TextMesh> text3D_;
    Text3DFontParameters initialText3DFontParameters_;
};

}  // namespace LocalisationKit
