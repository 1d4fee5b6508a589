/*
 * Builds UI objects in layers: Node and Fill place a rectangle, Paint and Label put a graphic on
 * it, and the rest combine these into cards and buttons. Raised makes a holder with a shadow and a
 * face, and Clickable then adds the Button to the holder or to the face, depending on the builder.
 * The link between a holder and its face is the child name "Face", which Clickable looks up to
 * find what to tint. FaceOf goes the other way, from a button to the object its words or icons
 * belong on.
 */
#include "engine/ui/widget_kit.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/text.h"

namespace engine::ui::kit {

Object* Node(const std::string& name, Object* parent, const Box& box) {
    Object* o = Object::Create(name, parent);
    RectTransform& rt = RequireRect(*o);
    rt.SetAnchors(box.anchorMin, box.anchorMax);
    rt.SetPivot(box.pivot);
    rt.SetSizeDelta(box.size);
    rt.SetAnchoredPosition(box.position);
    return o;
}

Object* Fill(const std::string& name, Object* parent, float inset) {
    Object* o = Object::Create(name, parent);
    RectTransform& rt = RequireRect(*o);
    // With the anchors on the parent's corners the offsets are margins: an inset of 20 in a 400 by
    // 300 parent leaves 360 by 260. The max offset is negated because it points inward from the
    // top right corner.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({inset, inset});
    rt.SetOffsetMax({-inset, -inset});
    return o;
}

Object* Canvas(const std::string& name, glm::vec2 reference, int sortingOrder) {
    Object* o = Object::Create(name);
    RequireRect(*o);
    o->AddComponent<ui::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(reference);
    // Expand keeps the whole reference area on screen when the window's proportions differ; the
    // spare room goes to the longer axis.
    scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
    return o;
}

Object* SafeArea(Object* canvas) {
    Object* area = Fill("SafeArea", canvas);
    area->AddComponent<SafeAreaFitter>();
    return area;
}

Image* Paint(Object* object, std::shared_ptr<const Sprite> sprite, Color color, bool hits) {
    auto* image = object->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(hits);
    return image;
}

Text* Label(Object* object, const std::string& text, int size, Color color, bool bold, TextAnchor align) {
    auto* label = object->AddComponent<Text>();
    label->SetRichText(false);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
    label->SetColor(color);
    label->SetAlignment(align);
    label->SetRaycastTarget(false);
    return label;
}

Image* Picture(const std::string& name, Object* parent, const Box& box, std::shared_ptr<const Sprite> sprite,
               Color color, bool hits) {
    return Paint(Node(name, parent, box), std::move(sprite), color, hits);
}

Text* Words(const std::string& name, Object* parent, const Box& box, const std::string& text, int size,
            Color color, bool bold, TextAnchor align) {
    return Label(Node(name, parent, box), text, size, color, bold, align);
}

Image* Raised(const std::string& name, Object* parent, const Box& box, std::shared_ptr<const Sprite> sprite,
              Color color, const Shadow& shadow, const std::string& faceName) {
    Object* holder = Node(name, parent, box);
    // The shadow is created before the face because later siblings draw on top.
    Object* under = Fill("Shadow", holder);
    // Shifts the filled rectangle down without resizing it, so a drop of 10 shows 10 units of
    // shadow below the face.
    RequireRect(*under).SetAnchoredPosition({0, -shadow.drop});
    // A second reference is taken here because `sprite` itself is moved into the face at the end.
    std::shared_ptr<const Sprite> shape = sprite;
    if (shadow.softness > 0 && sprite) {
        // The sprite is shared with the face and may be shared elsewhere, so the feathering goes
        // on a copy; set on the original it would blur the face too. A null sprite or a softness
        // of 0 skips the copy, and the shadow uses the face's own shape.
        auto soft = std::make_shared<Sprite>(*sprite);
        soft->SetSoftness(shadow.softness);
        shape = std::move(soft);
    }
    Paint(under, std::move(shape), shadow.color);
    return Paint(Fill(faceName, holder), std::move(sprite), color, true);
}

Object* Card(const std::string& name, Object* parent, const Box& box, float radius, Color color,
             const Style& style) {
    Image* face = Raised(name, parent, box, Rounded(box.size, radius), color, style.card);
    // Raised returns the face; its parent is the holder that callers place things on.
    return face->object().Parent();
}

namespace {

// The face a holder is raised on: a button on the holder tints it.
Graphic* RaisedFace(Object& holder) {
    // Matches by name, so it finds a face only where Raised was left with its default `faceName`.
    // Without such a child the result is null and Clickable sets no target graphic.
    Transform* face = holder.transform().Find("Face");
    return face ? face->object().GetComponent<Graphic>() : nullptr;
}

}  // namespace

Button* Clickable(Object* object, const Style& style, std::function<void()> onClick, const Trackable* owner) {
    auto* button = object->AddComponent<Button>();
    // A graphic on the object itself takes precedence; the search for a face is for holders, which
    // carry none of their own.
    if (!object->GetComponent<Graphic>())
        if (Graphic* face = RaisedFace(*object)) button->SetTargetGraphic(face);
    if (!style.pressSound && !onClick) return button;
    // The sound is copied into the listener, so `style` need not outlive this call and later
    // changes to it don't reach this button. Either function may be empty, hence the two checks at
    // press time.
    auto press = [sound = style.pressSound, onClick = std::move(onClick)] {
        if (sound) sound();
        if (onClick) onClick();
    };
    // Sound and action form one listener, so with an owner both end together.
    if (owner)
        button->Clicked().AddListener(*owner, std::move(press));
    else
        button->Clicked().AddListener(std::move(press));
    return button;
}

Button* PillButton(const std::string& name, Object* parent, const Box& box, Color color, const Style& style,
                   std::function<void()> onClick, const Trackable* owner) {
    // Half the height as radius makes the ends full semicircles: a box of 480 by 140 gets a radius
    // of 70.
    Image* face = Raised(name, parent, box, Rounded(box.size, box.size.y * 0.5f), color, style.button);
    return Clickable(face->object().Parent(), style, std::move(onClick), owner);
}

Button* WordButton(const std::string& name, Object* parent, const Box& box, const std::string& word,
                   Color color, const Style& style, std::function<void()> onClick, const Trackable* owner) {
    Button* button = PillButton(name, parent, box, color, style, std::move(onClick), owner);
    // The label is a child of the face, so it draws over it. The font size is cut to a whole
    // number: a height of 140 at a scale of 0.42 is 58.8, which gives 58.
    Label(Fill("Label", &FaceOf(*button)), word, static_cast<int>(box.size.y * style.wordScale), style.text);
    return button;
}

Object& FaceOf(const Button& button) {
    Graphic* face = button.TargetGraphic();
    // A button with no target graphic yields its own object, so the result is a valid reference
    // either way.
    return face ? face->object() : button.object();
}

Button* ShapeButton(const std::string& name, Object* parent, const Box& box,
                    std::shared_ptr<const Sprite> sprite, Color color, const Style& style,
                    std::function<void()> onClick, const Trackable* owner) {
    // The face takes the plain `name` instead of "Face". That does no harm to the tint, since the
    // button goes on the face itself, which has its own graphic.
    Image* face = Raised(name + "Holder", parent, box, std::move(sprite), color, style.button, name);
    return Clickable(&face->object(), style, std::move(onClick), owner);
}

Button* FlatButton(const std::string& name, Object* parent, const Box& box,
                   std::shared_ptr<const Sprite> sprite, Color color, const Style& style,
                   std::function<void()> onClick, const Trackable* owner) {
    // Hits must be turned on here, as Picture leaves them off by default and this image is the
    // button's only graphic.
    Image* face = Picture(name, parent, box, std::move(sprite), color, true);
    return Clickable(&face->object(), style, std::move(onClick), owner);
}

std::shared_ptr<const Sprite> Rounded(glm::vec2 size, float radius) {
    return Sprite::RoundedRect(size, radius);
}

std::shared_ptr<const Sprite> Disc() {
    return Sprite::Circle(1.0f);
}

std::shared_ptr<const Sprite> VerticalGradient(Color top, Color bottom) {
    return Sprite::Gradient({1, 1}, top, bottom);
}

}  // namespace engine::ui::kit
