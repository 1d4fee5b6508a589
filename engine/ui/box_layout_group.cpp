/*
 * Lays children out in a row or column in two passes per axis. The calculating pass combines the
 * children's minimum, preferred and flexible sizes into the group's totals; the placing pass reads
 * those totals back to divide the real size, so it must come second. Both take child sizes from
 * SizesOf, which keeps them in agreement.
 */
#include "engine/ui/box_layout_group.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

BoxLayoutGroup::ChildSizes BoxLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    ChildSizes s{};
    if (controlSize_[axis]) {
        s.min = GetMinSize(child.object(), axis);
        s.preferred = GetPreferredSize(child.object(), axis);
        s.flexible = GetFlexibleSize(child.object(), axis);
    } else {
        // A child the group does not size has equal minimum and preferred sizes, so its slot never
        // shrinks below its own size.
        s.min = s.preferred = child.SizeDelta()[axis];
        s.flexible = 0;
    }
    // Forced expansion raises a weight of 0 to 1 but leaves a larger one, such as 3, alone.
    if (forceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void BoxLayoutGroup::CalcAlongAxis(int axis) {
    float padding = PaddingOn(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True for the axis the children do not follow: a column (vertical_ true) is across on axis 0
    // and along on axis 1.
    bool across = vertical_ != (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds a spacing after every child, one too many. Sizes 50 and 70 with padding 20 and
    // spacing 10 reach 160, then 150. An empty group has none to take back.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void BoxLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = GroupRect().Size()[axis];
    float alignment = AlignmentOnAxis(axis);
    bool across = vertical_ != (axis == 1);
    const auto& children = RectChildren();
    if (across) {
        float inner = size - PaddingOn(axis);
        for (RectTransform* child : children) {
            ChildSizes s = SizesOf(*child, axis);
            // With size 100 and padding 20, a child preferring 50 gets 50, or the full inner 80 if
            // flexible. The minimum wins even when it overflows.
            float limit = s.flexible > 0 ? size : s.preferred;
            float required = std::max(s.min, std::min(inner, limit));
            float start = StartOffset(axis, required);
            if (controlSize_[axis])
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - child->SizeDelta()[axis]) * alignment,
                                  std::nullopt);
        }
        return;
    }
    float position = axis == 0 ? GetPadding().left : GetPadding().top;
    float flexibleShare = 0;
    float surplus = size - TotalPreferred(axis);
    // Spare room either shifts the whole block by the alignment, when no child is flexible, or is
    // shared by weight: 60 spare over a total of 3 gives 20 per unit.
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            position = StartOffset(axis, TotalPreferred(axis) - PaddingOn(axis));
        else if (TotalFlexible(axis) > 0)
            flexibleShare = surplus / TotalFlexible(axis);
    }
    float minToPreferred = 0;
    // How far children grow from minimum to preferred: totals of 100 and 200 in a size of 150 give
    // 0.5. Equal totals would divide by zero.
    if (TotalMin(axis) != TotalPreferred(axis))
        minToPreferred =
            std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        // An uncontrolled child keeps its size and is aligned within its slot.
        if (controlSize_[axis])
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->SizeDelta()[axis]) * alignment,
                              std::nullopt);
        position += childSize + spacing_;
    }
}

void BoxLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void BoxLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}
void BoxLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}
void BoxLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

}  // namespace engine::ui
