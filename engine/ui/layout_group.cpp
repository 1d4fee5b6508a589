/*
 * Shared groundwork for layout groups: it registers the group as a controller while enabled,
 * collects the children that take part, and offers helpers for aligning and placing them. The
 * horizontal input step fills children_, which later steps of the same pass reuse, so it has to
 * run first. Axis 0 is horizontal and axis 1 vertical throughout.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void LayoutGroup::OnCreate() {
    RequireRect(object());
}
void LayoutGroup::OnEnable() {
    UiSystem::Get().RegisterLayoutController(this, this);
}
void LayoutGroup::OnDisable() {
    // Find may return null, in which case there is nothing to unregister from.
    if (UiSystem* system = UiSystem::Find()) system->UnregisterLayoutController(this);
}

RectTransform& LayoutGroup::GroupRect() const {
    return RequireRect(object());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (auto& child : object().Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyRequested()) continue;
        RectTransform* rt = FindRect(*child);
        if (!rt) continue;
        bool ignored = false;
        // One enabled element asking to be ignored is enough to leave the child out, whatever
        // other elements on it say.
        for (auto& c : child->Components())
            if (auto* e = ComponentCast<LayoutElement>(c.get()); e && !e->Destroyed() && e->Enabled())
                ignored = ignored || e->IgnoreLayout();
        if (!ignored) children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return AnchorFractions(childAlignment_)[axis];
}

// Spare room is shared out by the alignment fraction: size 300, content 180 and padding of 10 on
// both sides leave 100, so a fraction of 0.5 gives 10 + 50 = 60. Content that is too large makes
// the surplus negative, and a non-zero fraction then moves the start back.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + PaddingOn(axis);
    float surplus = GroupRect().Size()[axis] - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position,
                                    std::optional<float> size) {
    // With both anchors at the same point the size delta is the child's full size, which the
    // extent below depends on.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    glm::vec2 sizeDelta = child.SizeDelta();
    if (size) {
        sizeDelta[axis] = *size;
        child.SetSizeDelta(sizeDelta);
    }
    float extent = sizeDelta[axis];
    glm::vec2 anchored = child.AnchoredPosition();
    // Anchored positions refer to the pivot and y grows upwards, so distances from the top turn
    // negative: position 20, height 40 and pivot 0.5 give -20 - 20 = -40.
    anchored[axis] =
        axis == 0 ? position + extent * child.Pivot().x : -position - extent * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine::ui
