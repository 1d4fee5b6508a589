/*
 * Works out a graphic's drawn colour and decides whether a point hits it. A cross-fade needs no
 * update per frame: it stores its two ends, start time and duration, and is evaluated against the
 * unscaled clock whenever it is read.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {
namespace {
double Now() {
    return Time::State().unscaledTime;
}
Color Mix(const Color& a, const Color& b, float t) {
    // Needs no clamp of its own, as At has already limited t to 0..1.
    return Color::LerpUnclamped(a, b, t);
}
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

template <class T>
T Graphic::Fade<T>::At(double now) const {
    // Covers instant changes and the initial state, and keeps a zero duration out of the division
    // below.
    if (duration <= 0) return to;
    float t = std::clamp(static_cast<float>((now - start) / duration), 0.0f, 1.0f);
    return Mix(from, to, t);
}

void Graphic::CrossFadeColor(Color target, float duration) {
    // Starting from the tint as it is now lets a new fade interrupt a running one without a jump.
    tint_ = {CurrentTint(), target, Now(), std::max(duration, 0.0f)};
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    alpha_ = {CurrentAlpha(), std::clamp(alpha, 0.0f, 1.0f), Now(), std::max(duration, 0.0f)};
}

Color Graphic::CurrentTint() const {
    return tint_.At(Now());
}

float Graphic::CurrentAlpha() const {
    return alpha_.At(Now());
}

Color Graphic::DrawColor(const DrawContext& context) const {
    Color c = color_ * CurrentTint();
    c.a *= CurrentAlpha() * context.alpha;
    return c;
}

RectTransform& Graphic::GetRectTransform() const {
    return RequireRect(object());
}

Canvas* Graphic::GetCanvas() const {
    return FindCanvas(object());
}

// Filters on every ancestor are asked, so one high up can refuse a hit on a widget deep below it;
// a disabled filter has no say.
bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
    if (!RectContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera)) return false;
    for (const Object* o = &object(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* filter = ComponentCast<RaycastFilter>(static_cast<const Component*>(c.get())))
                if (c->Enabled() && !filter->AcceptsHit(screenPoint, eventCamera)) return false;
    return true;
}

void Graphic::OnCreate() {
    RequireRect(object());
}

}  // namespace engine::ui
