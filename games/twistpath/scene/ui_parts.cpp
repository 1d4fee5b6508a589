/*
 * Wraps the engine's rect and image builders for screens made in code. A button is a holder with a
 * shadow and a face, and the returned Button sits on the face, so moving the whole means moving
 * its parent.
 */
#include "games/twistpath/scene/ui_parts.h"

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/twistpath/scene/art.h"

namespace twistpath::ui_parts {

namespace ui = engine::ui;

ui::RectTransform* FullScreen(engine::Object* parent, const std::string& name) {
    ui::RectTransform* rect = Rect(parent, name, {0, 0}, {0, 0});
    rect->Stretch();
    return rect;
}

ui::Button* MakeButton(engine::Object* parent, const std::string& name,
                       std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec2 at,
                       glm::vec2 size, std::function<void()> onClick) {
    ui::RectTransform* holder = Rect(parent, name + "Holder", at, size);
    Img(&holder->object(), "Shadow", sprite, art::kShadow, {0, -10}, size);
    ui::Image* face = Img(&holder->object(), name, sprite, color, {0, 0}, size, true);
    auto* button = face->object().AddComponent<ui::Button>();
    // An empty function is not added as a listener, so a button without an action can get one
    // later.
    if (onClick) button->Clicked().AddListener(std::move(onClick));
    return button;
}

// Puts the same offset back after the anchors change, so it now counts from the new corner: {40,
// -40} at (0, 1) is 40 in and 40 down from the top left.
void Anchor(ui::RectTransform* rect, glm::vec2 anchor) {
    const glm::vec2 at = rect->AnchoredPosition();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(at);
}

}  // namespace twistpath::ui_parts
