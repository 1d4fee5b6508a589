/*
 * Composes the launcher's widgets from two placement helpers and a few component helpers. Node and
 * Fill create an object and set its rectangle, Paint and Label put a graphic on it, and Clickable
 * adds the button behaviour. Card and WordButton combine these, and Backdrop uses them for the sky
 * and its glows. Creation order is drawing order among siblings, so what belongs behind is made
 * first.
 */
#include "launcher/services/views/ui_kit.h"

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "launcher/services/sound.h"
#include "launcher/services/views/palette.h"
#include "launcher/services/views/safe_area_fitter.h"

namespace launcher::kit {
namespace {

// In canvas units: the shadow is lowered by the drop and its edge blurred by the softness.
constexpr float kShadowDrop = 10.0f;
constexpr float kShadowSoftness = 14.0f;

}  // namespace

engine::Object* Node(const std::string& name, engine::Object* parent, const Box& box) {
    engine::Object* o = engine::Object::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RequireRect(*o);
    rt.SetAnchors(box.anchorMin, box.anchorMax);
    rt.SetPivot(box.pivot);
    rt.SetSizeDelta(box.size);
    rt.SetAnchoredPosition(box.position);
    return o;
}

// The maximum offset is negative because it is measured from the parent's top right corner, so a
// positive inset shrinks all four sides.
engine::Object* Fill(const std::string& name, engine::Object* parent, float inset) {
    engine::Object* o = engine::Object::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RequireRect(*o);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({inset, inset});
    rt.SetOffsetMax({-inset, -inset});
    return o;
}

// Created without a parent, so it is the root of its screen.
engine::Object* Canvas(const std::string& name, int sortingOrder) {
    engine::Object* o = engine::Object::Create(name);
    engine::ui::RequireRect(*o);
    auto* canvas = o->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = o->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    // The whole reference column stays visible on tall phones and on squat tablets alike.
    scaler->SetScreenMatchMode(engine::ui::ScreenMatchMode::Expand);
    return o;
}

// The fitter rewrites the anchors and offsets on every update, so a margin set on this node would
// not last; put it on a child.
engine::Object* SafeArea(engine::Object* canvas) {
    engine::Object* area = Fill("SafeArea", canvas);
    area->AddComponent<SafeAreaFitter>();
    return area;
}

engine::ui::Image* Paint(engine::Object* object, std::shared_ptr<const engine::Sprite> sprite,
                         engine::Color color) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return image;
}

engine::ui::Text* Label(engine::Object* object, const std::string& text, int size, bool bold,
                        engine::Color color, engine::ui::TextAnchor alignment) {
    auto* label = object->AddComponent<engine::ui::Text>();
    // Off before the text is set, so markup characters in a string are shown as written.
    label->SetRichText(false);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(bold ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Words often lie on a button; this lets the tap reach the graphic beneath them.
    label->SetRaycastTarget(false);
    return label;
}

// The shadow is a sibling of the card and not its child. Moving, hiding or destroying the returned
// card leaves the shadow as it was.
engine::Object* Card(const std::string& name, engine::Object* parent, const Box& box, float radius,
                     engine::Color color) {
    Box shadowBox = box;
    shadowBox.position.y -= kShadowDrop;
    engine::Object* shadow = Node(name + "Shadow", parent, shadowBox);
    // Works on a copy, since Rounded returns a shared const sprite and the card itself needs the
    // sharp edge.
    auto soft = std::make_shared<engine::Sprite>(*Rounded(box.size, radius));
    soft->SetSoftness(kShadowSoftness);
    Paint(shadow, soft, palette::kShadow)->SetRaycastTarget(false);
    engine::Object* card = Node(name, parent, box);
    Paint(card, Rounded(box.size, radius), color);
    return card;
}

engine::ui::Button* Clickable(engine::Object* object, std::function<void()> onClick) {
    auto* button = object->AddComponent<engine::ui::Button>();
    // Both the sound service and the callback may be absent: an empty `onClick` still gives a
    // button that clicks.
    button->Clicked().AddListener([onClick = std::move(onClick)] {
        if (Sound* sound = Sound::Instance()) sound->PlaySoundMC(Sound::kTapSound);
        if (onClick) onClick();
    });
    return button;
}

engine::ui::Button* WordButton(const std::string& name, engine::Object* parent, const Box& box,
                               const std::string& word, engine::Color color, std::function<void()> onClick) {
    // A radius of half the height makes the ends full semicircles.
    engine::Object* card = Card(name, parent, box, box.size.y * 0.5f, color);
    engine::Object* text = Fill("Label", card);
    // The font follows the height and is cut to a whole number: a button 120 high gives 50.4, so
    // size 50.
    Label(text, word, static_cast<int>(box.size.y * 0.42f), true, palette::kText);
    return Clickable(card, std::move(onClick));
}

std::shared_ptr<const engine::Sprite> Rounded(glm::vec2 size, float radius) {
    return engine::Sprite::RoundedRect(size, radius);
}

std::shared_ptr<const engine::Sprite> Disc() {
    return engine::Sprite::Circle(1.0f);
}

// One unit square, stretched to the rectangle it is painted on.
std::shared_ptr<const engine::Sprite> VerticalGradient(engine::Color top, engine::Color bottom) {
    return engine::Sprite::Gradient({1, 1}, top, bottom);
}

engine::Object* Backdrop(engine::Object* parent) {
    engine::Object* sky = Fill("Backdrop", parent);
    Paint(sky, VerticalGradient(palette::kSkyTop, palette::kSkyBottom), engine::Color::White())
        ->SetRaycastTarget(false);
    // A few large, soft glows in the games' colours give the night some depth.
    struct Glow {
        // Anchors are fractions of the sky and mark the glow's centre, so a glow near an edge runs
        // past it. `game` indexes palette::kGame and must stay within 0 to 6.
        glm::vec2 anchor;
        float diameter;
        int game;
    };
    constexpr Glow kGlows[] = {
        {{0.1f, 0.85f}, 620, 0}, {{0.95f, 0.6f}, 540, 4}, {{0.05f, 0.25f}, 480, 3}, {{0.85f, 0.1f}, 700, 2}};
    for (const Glow& glow : kGlows) {
        engine::Object* o = Node("Glow", sky, Box::At(glow.anchor, {0, 0}, glm::vec2(glow.diameter)));
        auto soft = std::make_shared<engine::Sprite>(*engine::Sprite::Circle(glow.diameter));
        // The blur grows with the glow: a diameter of 620 gets 217 units.
        soft->SetSoftness(glow.diameter * 0.35f);
        Paint(o, soft, palette::kGame[glow.game].WithAlpha(0.10f))->SetRaycastTarget(false);
    }
    return sky;
}

}  // namespace launcher::kit
