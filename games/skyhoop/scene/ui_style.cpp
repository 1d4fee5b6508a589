#include "games/skyhoop/scene/ui_style.h"

#include "launcher/services/views/widget_style.h"

namespace skyhoop::ui_style {

const engine::ui::kit::Style& WidgetStyle() {
    static const engine::ui::kit::Style style = [] {
        engine::ui::kit::Style s;
        s.text = kPaper;
        s.pressSound = launcher::PlayTap;
        return s;
    }();
    return style;
}

}  // namespace skyhoop::ui_style
