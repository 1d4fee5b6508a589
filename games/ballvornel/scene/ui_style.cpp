/*
 * Builds the kit style and the gem sprite on first use and hands the same ones to later callers.
 */
#include "games/ballvornel/scene/ui_style.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "games/ballvornel/services/ui_sound.h"

namespace ballvornel::ui_style {

const engine::ui::kit::Style& WidgetStyle() {
    static const engine::ui::kit::Style style = [] {
        engine::ui::kit::Style s;
        s.text = palette::kPaper;
        s.wordScale = 0.4f;
        s.card = {palette::kShadow, 8, 14};
        s.button = {palette::kShadow, 6, 10};
        s.pressSound = UiSound::Tap;
        return s;
    }();
    return style;
}

// A 300 x 200 card gets 200 * 0.18 = 36.
float CardRadius(glm::vec2 size) {
    return std::min(size.x, size.y) * 0.18f;
}

// The side corners sit at 0.1, nearer the 0.5 tip than the -0.5 one.
std::shared_ptr<const engine::Sprite> Diamond() {
    static auto gem = engine::Sprite::Polygon({{0, 0.5f}, {0.5f, 0.1f}, {0, -0.5f}, {-0.5f, 0.1f}});
    return gem;
}

}  // namespace ballvornel::ui_style
