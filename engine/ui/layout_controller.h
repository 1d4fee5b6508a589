#pragma once
// A component that sets rectangles during a layout pass: a layout group sets its children, a
// content size fitter its own object (self controllers run first on an object). Controllers
// register with the UI while enabled, so a pass only visits the parts of a tree that have them.

namespace engine::ui {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Gathers the sizes of an axis before any is set, controllers below first.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool ControlsSelf() const { return false; }
};

}  // namespace engine::ui
