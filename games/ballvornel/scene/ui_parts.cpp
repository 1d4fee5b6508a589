/*
 * Builds the basic widgets of the interface from engine objects. Node and Fill create and place an
 * object, Paint and Label give it a picture or a text, and Card and PillButton combine these into
 * finished pieces with a shadow. The functions return plain pointers to what they add to the
 * object tree, so a caller can go on configuring it. Positions and sizes are in canvas units,
 * which ScreenCanvas scales to the screen.
 */
#include "games/ballvornel/scene/ui_parts.h"

#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/ballvornel/services/ui_sound.h"

namespace ballvornel::ui_parts {

// The anchor doubles as the pivot, so `at` is the distance between matching points of parent and
// child. With anchor (1, 1), offset (-18, -18) and size 64, the child's top right corner sits 18
// inside the parent's.
engine::Object* Node(const std::string& name, engine::Object* parent, glm::vec2 anchor, glm::vec2 at,
                     glm::vec2 size) {
    engine::Object* o = engine::Object::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RequireRect(*o);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return o;
}

engine::Object* Fill(const std::string& name, engine::Object* parent) {
    engine::Object* o = engine::Object::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RequireRect(*o);
    // Anchors in opposite corners with zero offsets make the object follow the parent's size, also
    // when that changes later.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
    return o;
}

engine::Object* ScreenCanvas(const std::string& name, int sortingOrder) {
    engine::Object* o = engine::Object::Create(name);
    engine::ui::RequireRect(*o);
    o->AddComponent<engine::ui::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = o->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({640, 1136});
    // Expand takes the smaller of the two scale factors, so the canvas is never less than 640 by
    // 1136. A screen of 1280 by 2840 gives min(2, 2.5) = 2 and a canvas of 640 by 1420.
    scaler->SetScreenMatchMode(engine::ui::ScreenMatchMode::Expand);
    return o;
}

engine::ui::Image* Paint(engine::Object* o, std::shared_ptr<const engine::Sprite> sprite, engine::Color color,
                         bool hits) {
    auto* image = o->AddComponent<engine::ui::Image>();
    // A null sprite is allowed and gives a plain rectangle; Card and PillButton use that for their
    // invisible hit areas.
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(hits);
    return image;
}

engine::ui::Text* Label(engine::Object* o, const std::string& text, int size, engine::Color color, bool bold,
                        engine::ui::TextAnchor align) {
    auto* label = o->AddComponent<engine::ui::Text>();
    // With rich text off, angle brackets in a text appear as written. Raycasts are off below so
    // that a label does not take the press from the button under it.
    label->SetRichText(false);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(bold ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal);
    label->SetColor(color);
    label->SetAlignment(align);
    label->SetRaycastTarget(false);
    return label;
}

namespace {

// A darker, blurred copy of a rounded rectangle, dropped below it.
void SoftShadow(engine::Object* owner, glm::vec2 size, float radius, float drop, float softness) {
    engine::Object* shadow = Node("Shadow", owner, {0.5f, 0.5f}, {0, -drop}, size);
    // Softness is set on a private copy, because the sprite that RoundedRect returns may not be
    // changed through its pointer.
    auto soft = std::make_shared<engine::Sprite>(*engine::Sprite::RoundedRect(size, radius));
    soft->SetSoftness(softness);
    Paint(shadow, soft, palette::kShadow);
}

}  // namespace

engine::Object* Card(const std::string& name, engine::Object* parent, glm::vec2 anchor, glm::vec2 at,
                     glm::vec2 size, engine::Color color) {
    // The radius follows the shorter side, so a wide card does not get overly round corners: 540
    // by 280 gives 280 * 0.18 = 50.4.
    float radius = std::min(size.x, size.y) * 0.18f;
    // The named object holds the shadow and the face first, so what is added to it draws above them and
    // hiding it hides all.
    engine::Object* card = Node(name, parent, anchor, at, size);
    // Invisible but a hit target, so a press on the card stops there and does not reach what lies
    // behind it.
    Paint(card, nullptr, engine::Color(1, 1, 1, 0), true);
    SoftShadow(card, size, radius, 8, 14);
    Paint(Node("Face", card, {0.5f, 0.5f}, {0, 0}, size), engine::Sprite::RoundedRect(size, radius), color);
    return card;
}

engine::ui::Button* PillButton(const std::string& name, engine::Object* parent, glm::vec2 anchor,
                               glm::vec2 at, glm::vec2 size, const std::string& word, engine::Color color,
                               std::function<void()> onClick) {
    // Half the height turns the ends into semicircles; a square of 84 becomes a circle of radius
    // 42.
    float radius = size.y * 0.5f;
    // The named object takes the presses; its shadow and face go with it when it is hidden.
    engine::Object* pill = Node(name, parent, anchor, at, size);
    Paint(pill, nullptr, engine::Color(1, 1, 1, 0), true);
    SoftShadow(pill, size, radius, 6, 10);
    engine::Object* face = Node("Face", pill, {0.5f, 0.5f}, {0, 0}, size);
    engine::ui::Image* look = Paint(face, engine::Sprite::RoundedRect(size, radius), color);
    Label(Fill("Label", face), word, static_cast<int>(size.y * 0.4f), palette::kPaper);
    auto* button = pill->AddComponent<engine::ui::Button>();
    // The press feedback must go to the visible face; on the button's own transparent image it
    // would not be seen.
    button->SetTargetGraphic(look);
    // The tap sounds even when no action was given. The check is needed because calling an empty
    // std::function throws.
    button->Clicked().AddListener([onClick = std::move(onClick)] {
        UiSound::Tap();
        if (onClick) onClick();
    });
    return button;
}

std::shared_ptr<const engine::Sprite> Diamond() {
    // Created on the first call and shared by later ones. The widest points lie 0.1 above the
    // middle, which makes the crown 0.4 high and the point below it 0.6.
    static auto gem = engine::Sprite::Polygon({{0, 0.5f}, {0.5f, 0.1f}, {0, -0.5f}, {-0.5f, 0.1f}});
    return gem;
}

}  // namespace ballvornel::ui_parts
