/*
 * Registers with the UI system as a layout controller while enabled; each axis is fitted by
 * measuring the object's own content and writing that size to its rectangle.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void ContentSizeFitter::OnCreate() {
    RequireRect(object());
}
void ContentSizeFitter::OnEnable() {
    UiSystem::Get().RegisterLayoutController(this, this);
}
void ContentSizeFitter::OnDisable() {
    // Find may yield no system, and then there is nothing to unregister from.
    if (UiSystem* system = UiSystem::Find()) system->UnregisterLayoutController(this);
}

void ContentSizeFitter::Fit(int axis) {
    if (fit_[axis] == FitMode::Unconstrained) return;
    float size =
        fit_[axis] == FitMode::MinSize ? GetMinSize(object(), axis) : GetPreferredSize(object(), axis);
    RequireRect(object()).SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

}  // namespace engine::ui
