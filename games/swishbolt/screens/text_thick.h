#pragma once
// A text drawn three times (main, thickness, shadow) for a thick, shadowed look.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

namespace swishbolt {

class TextThick : public engine::Component {
public:
    struct EditorReferences {
        engine::Ref<engine::ui::Text> text;
        engine::Ref<engine::ui::Text> textThickness;
        engine::Ref<engine::ui::Text> textShadow;
    };
    EditorReferences references;

    std::string Text() const;
    void SetText(const std::string& value);
};

}  // namespace swishbolt
