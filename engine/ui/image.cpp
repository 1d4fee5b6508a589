/*
 * Draws the image as a single quad and reports the screen area it covers. Draw and DrawnBounds
 * both start from DrawnRect and DrawnFill, so a change to the aspect or fill rules there reaches
 * the picture and its bounds alike.
 */
#include "engine/ui/image.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Image::SetFillMethod(FillMethod method) {
    // An origin is kept only while the method stays the same; a new method starts from origin 0.
    fill_ = MakeFill(method, fill_.amount, method == fill_.method ? fill_.origin : 0, fill_.clockwise);
}

void Image::SetFillAmount(float amount) {
    fill_ = MakeFill(fill_.method, amount, fill_.origin, fill_.clockwise);
}

void Image::SetFillOrigin(int origin) {
    fill_ = MakeFill(fill_.method, fill_.amount, origin, fill_.clockwise);
}

Fill Image::DrawnFill() const {
    return type_ == ImageType::Filled ? fill_ : Fill{};
}

engine::Rect Image::DrawnRect() const {
    RectTransform& rt = GetRectTransform();
    engine::Rect rect = rt.GetRect();
    if (!preserveAspect_ || !sprite_) return rect;
    glm::vec2 size = sprite_->Size();
    // A sprite without height has no ratio to keep, so it takes the whole rectangle.
    return size.y > 0 ? FitAspect(rect, size.x / size.y, rt.Pivot()) : rect;
}

glm::vec2 Image::NativeSize() const {
    if (!sprite_) return glm::vec2(0.0f);
    Canvas* canvas = GetCanvas();
    // 100 is used without a canvas, and below also when the canvas gives a value that is not
    // positive.
    float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    return sprite_->Size() * (reference > 0 ? reference : 100.0f);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = GetRectTransform();
    glm::vec2 size = NativeSize();
    // Bringing the anchors together makes the size delta the full size, not an addition to a
    // stretched one.
    rt.SetAnchorMax(rt.AnchorMin());
    rt.SetSizeDelta(size);
}

void Image::Draw(const DrawContext& context) const {
    ScreenBox box = context.Box(GetRectTransform(), DrawnRect());
    QuadCommand quad;
    quad.rect = box.rect;
    quad.rotation = box.rotation;
    quad.sprite = sprite_;
    quad.color = DrawColor(context);
    quad.clip = context.clip;
    quad.fill = DrawnFill();
    quad.sortKey = context.sortKey;
    // A fully transparent image submits nothing, though DrawnBounds still reports its area.
    if (quad.color.a <= 0 || (quad.fill.method != FillMethod::None && quad.fill.amount <= 0)) return;
    Draw2D::Quad(std::move(quad));
}

std::optional<engine::Rect> Image::DrawnBounds(const DrawContext& context) const {
    Fill fill = DrawnFill();
    if (fill.method != FillMethod::None && fill.amount <= 0) return std::nullopt;
    engine::Rect local = DrawnRect();
    // A straight fill shows only its share of the rectangle, from its origin.
    if (fill.method == FillMethod::Horizontal) {
        // A width of 200 at amount 0.25 shows 50, which from origin 1 starts 150 in from the left.
        float w = local.width * fill.amount;
        local = {fill.origin == 1 ? local.XMax() - w : local.x, local.y, w, local.height};
    } else if (fill.method == FillMethod::Vertical) {
        float h = local.height * fill.amount;
        local = {local.x, fill.origin == 1 ? local.YMax() - h : local.y, local.width, h};
    }
    auto corners = context.ToScreen(GetRectTransform(), local);
    // Starts as an empty rectangle on the first corner and grows over the rest, so a rotated image
    // gets its enclosing box. Radial fills count with their whole rectangle.
    engine::Rect bounds(corners[0].x, corners[0].y, 0, 0);
    for (const glm::vec2& p : corners) bounds = bounds.Union({p.x, p.y, 0, 0});
    return bounds;
}

}  // namespace engine::ui
