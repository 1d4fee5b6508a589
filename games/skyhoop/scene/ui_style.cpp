/*
 * Gives the engine's widget kit this game's text ink and tap sound, and lays a touch-catching
 * shade over a screen.
 */
#include "games/skyhoop/scene/ui_style.h"

#include "engine/core/object.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/screen_cover.h"
#include "launcher/services/views/widget_style.h"

namespace skyhoop::ui_style {

const engine::ui::kit::Style& WidgetStyle() {
    // Built on the first call and shared from then on, so a returned reference stays valid.
    static const engine::ui::kit::Style style = [] {
        engine::ui::kit::Style s;
        s.text = kPaper;
        s.pressSound = launcher::PlayTap;
        return s;
    }();
    return style;
}

void Shade(engine::Object* screen) {
    screen->AddComponent<engine::ui::DeliberateOverlay>();
    engine::Object* shade = engine::ui::kit::Fill("Shade", screen);
    shade->AddComponent<engine::ui::ScreenCover>();
    engine::ui::kit::Paint(shade, nullptr, kShade, true);
}

}  // namespace skyhoop::ui_style
