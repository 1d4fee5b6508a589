/*
 * Paints a vertical gradient over the whole parent and lays four faint, soft-edged circles on it,
 * each tinted with a colour from palette::kGame.
 */
#include "launcher/services/views/backdrop.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/widget_kit.h"
#include "launcher/services/views/palette.h"

namespace launcher {

namespace kit = engine::ui::kit;

engine::Object* Backdrop(engine::Object* parent) {
    engine::Object* sky = kit::Fill("Backdrop", parent);
    kit::Paint(sky, kit::VerticalGradient(palette::kSkyTop, palette::kSkyBottom), engine::Color::White());
    // A few large, soft glows in the games' colours give the night some depth.
    struct Glow {
        glm::vec2 anchor;
        float diameter;
        int game;
    };
    // Each entry holds an anchor as a fraction of the backdrop, a diameter and an index into
    // palette::kGame, which must stay within that array.
    constexpr Glow kGlows[] = {
        {{0.1f, 0.85f}, 620, 0}, {{0.95f, 0.6f}, 540, 4}, {{0.05f, 0.25f}, 480, 3}, {{0.85f, 0.1f}, 700, 2}};
    for (const Glow& glow : kGlows) {
        // The circle is copied because its softness is changed next, which leaves the sprite that
        // Circle returned untouched. The soft edge grows with the size: 620 gives 217.
        auto soft = std::make_shared<engine::Sprite>(*engine::Sprite::Circle(glow.diameter));
        soft->SetSoftness(glow.diameter * 0.35f);
        kit::Picture("Glow", sky, kit::Box::At(glow.anchor, {0, 0}, glm::vec2(glow.diameter)), soft,
                     palette::kGame[glow.game].WithAlpha(0.10f));
    }
    return sky;
}

}  // namespace launcher
