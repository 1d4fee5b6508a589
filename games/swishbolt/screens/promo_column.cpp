/*
 * Adjusts the left and right offsets of screen objects to make room for the promotion panel, or to
 * cancel that room for a child.
 */
#include "games/swishbolt/screens/promo_column.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "games/swishbolt/screens/screens.h"
#include "launcher/services/views/promo_slots.h"

namespace swishbolt {
namespace {

constexpr float kMargin = 8;  // from the left edge and from the panel

}  // namespace

void StandLeftOfPromotion(engine::Object& screen) {
    float clear =
        launcher::promo_slots::ReachFromRight(launcher::promo_slots::kMiddleRight, kScreensReference);
    engine::ui::RectTransform& rect = engine::ui::RequireRect(screen);
    rect.SetOffsetMin({kMargin, rect.OffsetMin().y});
    // Negative moves the right edge inwards: a reach of 100 gives -108, leaving 244 of 360 units.
    // The vertical offsets are kept.
    rect.SetOffsetMax({-(clear + kMargin), rect.OffsetMax().y});
}

void CoverScreenFrom(engine::Object& inColumn, const engine::Object& column) {
    const engine::ui::RectTransform* outer = engine::ui::FindRect(column);
    if (!outer) return;
    engine::ui::RectTransform& rect = engine::ui::RequireRect(inColumn);
    rect.SetAnchors({0, 0}, {1, 1});
    // Negating the column's offsets cancels them: 8 and -108 become -8 and 108, back at the
    // screen's edges. The height is simply the column's own.
    rect.SetOffsetMin({-outer->OffsetMin().x, 0});
    rect.SetOffsetMax({-outer->OffsetMax().x, 0});
}

}  // namespace swishbolt
