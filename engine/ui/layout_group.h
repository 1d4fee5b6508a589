#pragma once
// Base of the layout groups: padding, where the children sit when there is room to spare, the
// children that take part (active, with a rect transform, not ignoring layout), and the sizes the
// group itself asks of its parent. A group anchors its children to its top-left corner.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_setting.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& p) { SetLayoutSetting(padding_, p); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { SetLayoutSetting(childAlignment_, a); }

    // Collects the children; subclasses then add their sizes.
    void CalculateLayoutInputHorizontal() override;

    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Valid within one layout pass.
    const std::vector<RectTransform*>& RectChildren() const { return children_; }
    RectTransform& GroupRect() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    float PaddingOn(int axis) const { return axis == 0 ? padding_.Horizontal() : padding_.Vertical(); }
    float AlignmentOnAxis(int axis) const;
    // Offset from the start edge (left or top) that aligns content of this size, padding excluded.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts a child `position` units from the group's left (axis 0) or top (axis 1) edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size);

private:
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
    glm::vec2 totalMin_{0.0f}, totalPreferred_{0.0f}, totalFlexible_{0.0f};
};

}  // namespace engine::ui
