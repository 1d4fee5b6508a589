/*
 * Moves a content rectangle behind a viewport and reports its place. Drag events position the
 * content directly; once the drag ends, OnLateUpdate runs the spring or the coasting, then
 * compares bounds and position with the last recorded ones to refresh the scrollbars and fire
 * ValueChanged. Both paths rely on UpdateBounds, which caches the view and content boxes in
 * viewport space, and on CalculateOffset, which reads that cache, so the bounds must be refreshed
 * before an offset is asked for.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"

namespace engine::ui {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // With no time elapsed, neither the value nor the velocity changes.
    if (deltaTime <= 0) return current;
    return engine::SmoothDamp(current, target, velocity, smoothTime, deltaTime);
}

namespace {
// How far a rubber band gives when pulled `over` beyond its edge.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The give grows with the pull but stays below viewSize: in a view of 100, a pull of 100 gives
    // about 35.5. The sign follows the pull.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return FindRect(object());
}

void ScrollView::OnCreate() {
    // Viewport() falls back on this object's rectangle, so one is required from the start.
    RequireRect(object());
}

void ScrollView::UpdateBounds() const {
    RectTransform* view = Viewport();
    RectTransform* content = content_.get();
    if (!view) return;
    engine::Rect vr = view->GetRect();
    viewBounds_ = {vr.Min(), vr.Max()};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    glm::vec2 lo(0.0f), hi(0.0f);
    bool first = true;
    // The corners go through world space into the viewport's space, so the box can be compared
    // with the view even if the content is scaled or rotated.
    for (const glm::vec3& world : content->WorldCorners()) {
        glm::vec2 p(view->transform().InverseTransformPoint(world));
        lo = first ? p : glm::min(lo, p);
        hi = first ? p : glm::max(hi, p);
        first = false;
    }
    // Content smaller than the view counts as view-sized, around its pivot.
    glm::vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    glm::vec2 excess = viewBounds_.Size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0) {
            // With pivot 0 the low edge stays put and the box grows upwards: content at -50..10 in
            // a view of -50..50 has an excess of 40, so its centre moves from -20 to 0 and the box
            // becomes -50..50.
            centre[axis] -= excess[axis] * (content->Pivot()[axis] - 0.5f);
            size[axis] = viewBounds_.Size()[axis];
        }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that closes a gap between the view's edge and the content, as if the content
// had already moved by delta. This lets callers test a move before making it.
glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType_ == MovementType::Unrestricted) return offset;
    glm::vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal_) {
        float maxOffset = viewBounds_.max.x - max.x;
        float minOffset = viewBounds_.min.x - min.x;
        // Content at 20..320 in a view of 0..100 leaves a gap at the low edge and gives -20. The
        // box is at least view-sized, so only one edge can show a real gap; the threshold ignores
        // rounding noise.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float maxOffset = viewBounds_.max.y - max.y;
        float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    glm::vec2 current = content->AnchoredPosition();
    // A locked axis keeps its coordinate whatever the caller worked out for it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // OnLateUpdate compares the cached bounds right after this call, so they must match the new
    // position.
    UpdateBounds();
}

float ScrollView::NormalizedAxis(int axis) const {
    UpdateBounds();
    float contentSize = contentBounds_.Size()[axis], viewSize = viewBounds_.Size()[axis];
    // The margin also keeps the division below away from a hidden length of zero.
    if (contentSize <= viewSize + 1e-4f) return 0;
    // Not clamped: content pulled to 20..320 in a view of 0..100 reads -0.1.
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

float ScrollView::HorizontalNormalizedPosition() const {
    return NormalizedAxis(0);
}
float ScrollView::VerticalNormalizedPosition() const {
    return NormalizedAxis(1);
}

void ScrollView::SetNormalizedPosition(glm::vec2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

void ScrollView::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content || !std::isfinite(value)) return;
    UpdateBounds();
    float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    // With 200 units hidden and the view starting at 0, a value of 0.25 puts the content's low
    // edge at -50. Values outside 0..1 are accepted and overscroll.
    float wantedMin = viewBounds_.min[axis] - value * hidden;
    glm::vec2 position = content->AnchoredPosition();
    float shift = wantedMin - contentBounds_.min[axis];
    // A shift this small leaves the velocity alone too, since the reset comes later.
    if (std::abs(shift) <= 0.01f) return;
    // The shift is measured in viewport space and added to the anchored position, which fits when
    // the content's parent shares the viewport's scale and rotation.
    position[axis] += shift;
    content->SetAnchoredPosition(position);
    velocity_[axis] = 0;
    UpdateBounds();
}

void ScrollView::UpdateScrollbars(glm::vec2 offset) {
    if (Scrollbar* bar = horizontalScrollbar_.get()) {
        float content = contentBounds_.Size().x;
        // Overscroll shrinks the handle: a view of 100 over content of 400 gives 0.25, but 0.2
        // with an offset of 20.
        bar->SetSize(content > 0
                         ? std::clamp((viewBounds_.Size().x - std::abs(offset.x)) / content, 0.0f, 1.0f)
                         : 1.0f);
        // Notifying would run the bar's listener, which sets the content's position: a stepped bar
        // would then snap the content to its step and kill the velocity.
        bar->SetValueWithoutNotify(HorizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar_.get()) {
        float content = contentBounds_.Size().y;
        bar->SetSize(content > 0
                         ? std::clamp((viewBounds_.Size().y - std::abs(offset.y)) / content, 0.0f, 1.0f)
                         : 1.0f);
        bar->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
}

void ScrollView::SetHorizontalScrollbar(Scrollbar* bar) {
    // The listener id belongs to the old bar, so it is used before the new bar's id replaces it.
    if (Scrollbar* old = horizontalScrollbar_.get()) old->ValueChanged().RemoveListener(horizontalListener_);
    horizontalScrollbar_ = bar;
    if (bar)
        horizontalListener_ = bar->ValueChanged().AddListener([self = Ref<ScrollView>(this)](float v) {
            // The Ref is tested on each call because the bar can outlive this view.
            if (ScrollView* s = self.get()) s->SetHorizontalNormalizedPosition(v);
        });
}

void ScrollView::SetVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = verticalScrollbar_.get()) old->ValueChanged().RemoveListener(verticalListener_);
    verticalScrollbar_ = bar;
    if (bar)
        verticalListener_ = bar->ValueChanged().AddListener([self = Ref<ScrollView>(this)](float v) {
            if (ScrollView* s = self.get()) s->SetVerticalNormalizedPosition(v);
        });
}

void ScrollView::OnLateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    UpdateBounds();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 start = content->AnchoredPosition();
        glm::vec2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis chooses for itself, so one can spring back while the other still coasts.
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(start[axis], start[axis] + offset[axis], speed, elasticity_, dt);
                // The spring keeps its speed to the end: cut short, it would creep for seconds.
                velocity_[axis] = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, half
                // a second leaves about 37% of the speed.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                // Decay alone only approaches zero, so slow movement is cut off here to let the
                // content come to rest.
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // The whole step is tested against the bounds taken before it, and whatever would
        // overshoot an edge is taken back.
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - start);
        SetContentPosition(position);
    }
    // Read again because SetContentPosition may have held back a locked axis.
    glm::vec2 position = content->AnchoredPosition();
    if (dragging_ && inertia_ && dt > 0) {
        // Tracks the drag's speed for the coast after release. The blend takes 16% of the
        // difference at a dt of 0.016 and all of it from 0.1 up. It needs the previous position,
        // so it must run before prevPosition_ is overwritten.
        glm::vec2 newVelocity = (position - prevPosition_) / dt;
        velocity_ += (newVelocity - velocity_) * std::min(dt * 10, 1.0f);
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        position != prevPosition_) {
        UpdateScrollbars(offset);
        hasPrev_ = true;
        // The record is taken before listeners run, so a move made by a listener counts as a
        // change on the next frame.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = position;
        valueChanged_.Invoke(NormalizedPosition());
    }
}

void ScrollView::OnDisable() {
    // Without this, a view disabled in mid-drag could come back still dragging, which holds off
    // the spring and the coasting.
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollView::OnDragCandidate(PointerEventData&) {
    velocity_ = glm::vec2(0.0f);
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = Viewport();
    RectTransform* content = content_.get();
    if (!view || !content) return;
    glm::vec2 local;
    // On failure dragging_ stays false, so OnDrag ignores the movement that follows.
    if (!ScreenToLocal(*view, data.position, local)) return;
    UpdateBounds();
    pointerStart_ = local;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
    RectTransform* view = Viewport();
    RectTransform* content = content_.get();
    if (!dragging_ || !view || !content) return;
    glm::vec2 local;
    if (!ScreenToLocal(*view, data.position, local)) return;
    UpdateBounds();
    // Works from the drag's start rather than the last event, so the rubber band's resistance does
    // not add up from one event to the next.
    glm::vec2 position = contentStart_ + (local - pointerStart_);
    glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // The position now sits exactly at the edge; taking away the rubber delta lets it out again in
    // part. A pull 100 past the edge of a view of 100 shows as about 35.5.
    if (movementType_ == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.Size()[axis]);
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    // The velocity is kept, and the next OnLateUpdate coasts or springs on from it.
    dragging_ = false;
}

}  // namespace engine::ui
