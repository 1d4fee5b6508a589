#include "engine/ui/image.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Image::SetFillMethod(FillMethod method) {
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
    return size.y > 0 ? FitAspect(rect, size.x / size.y, rt.Pivot()) : rect;
}

glm::vec2 Image::NativeSize() const {
    if (!sprite_) return glm::vec2(0.0f);
    Canvas* canvas = GetCanvas();
    float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    return sprite_->Size() * (reference > 0 ? reference : 100.0f);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = GetRectTransform();
    glm::vec2 size = NativeSize();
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
    if (quad.color.a <= 0 || (quad.fill.method != FillMethod::None && quad.fill.amount <= 0)) return;
    Draw2D::Quad(std::move(quad));
}

}  // namespace engine::ui
