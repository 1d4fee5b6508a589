/*
 * Creates a named child object with a RectTransform, then optionally puts an Image or a Text on
 * that same object and returns the new component. Img and Label both go through Rect, so size and
 * position are set before the graphic is added, and a caller reaches the new object through the
 * returned component's object().
 */
#include "engine/ui/widget_builders.h"

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui::build {

ui::RectTransform* Rect(engine::Object* parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* rect = o->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    // Anchors and pivot are not set here, so `at` counts from whatever anchor a new RectTransform
    // has.
    rect->SetAnchoredPosition(at);
    return rect;
}

ui::Image* Img(engine::Object* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
               engine::Color color, glm::vec2 at, glm::vec2 size, bool hits) {
    ui::Image* image = Rect(parent, name, at, size)->object().AddComponent<ui::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(hits);
    return image;
}

ui::Text* Label(engine::Object* parent, const std::string& name, const std::string& text, int size,
                engine::Color color, glm::vec2 at, glm::vec2 box, bool bold, ui::TextAnchor align) {
    ui::Text* t = Rect(parent, name, at, box)->object().AddComponent<ui::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetFontStyle(bold ? ui::FontStyle::Bold : ui::FontStyle::Normal);
    t->SetAlignment(align);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace engine::ui::build
