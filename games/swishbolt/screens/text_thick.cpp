/*
 * Reads and writes one string kept in three stacked text layers: writing updates those that exist,
 * reading asks the main one or gives an empty string.
 */
#include "games/swishbolt/screens/text_thick.h"

#include "engine/ui/text.h"

namespace swishbolt {

std::string TextThick::Text() const {
    engine::ui::Text* main = references.text.get();
    return main ? main->GetText() : std::string();
}

void TextThick::SetText(const std::string& value) {
    for (auto* ref : {&references.text, &references.textThickness, &references.textShadow})
        if (engine::ui::Text* t = ref->get()) t->SetText(value);
}

}  // namespace swishbolt
