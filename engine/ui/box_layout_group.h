#pragma once
// Children in a row (horizontal) or a column (vertical), spaced, optionally sized by the group
// (control child size) and stretched into spare room (force expand). Along the other axis each
// child fills or aligns within the padded rectangle.

#include "engine/ui/layout_group.h"
#include "engine/ui/layout_setting.h"

namespace engine::ui {

class BoxLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { SetLayoutSetting(spacing_, s); }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool on) { SetLayoutSetting(forceExpand_[0], on); }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool on) { SetLayoutSetting(forceExpand_[1], on); }
    bool ChildControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool on) { SetLayoutSetting(controlSize_[0], on); }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool on) { SetLayoutSetting(controlSize_[1], on); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit BoxLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
};

class HorizontalLayoutGroup : public BoxLayoutGroup {
public:
    HorizontalLayoutGroup() : BoxLayoutGroup(false) {}
};

class VerticalLayoutGroup : public BoxLayoutGroup {
public:
    VerticalLayoutGroup() : BoxLayoutGroup(true) {}
};

}  // namespace engine::ui
