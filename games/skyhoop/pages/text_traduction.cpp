/*
 * Passes a label's own text through the translator at creation and again on each Refresh.
 */
#include "games/skyhoop/pages/text_traduction.h"

#include <cctype>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "games/skyhoop/pages/translator.h"

namespace skyhoop {

std::string Upper(std::string text) {
    // Works byte by byte; the unsigned char cast matters because std::toupper is undefined for
    // negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void TextTraduction::OnCreate() {
    text = object().GetComponent<engine::ui::Text>();
    Refresh();
}

void TextTraduction::Refresh() {
    if (!text) return;
    std::string shown = Translator::Translate(text->GetText());
    text->SetText(caps ? Upper(shown) : shown);
}

}  // namespace skyhoop
