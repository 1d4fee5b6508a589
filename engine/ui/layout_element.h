#pragma once
// Sizes a layout group should use for this object instead of what its widgets report, or leaves
// the object out of its parent's layout. A negative value leaves that size to the widgets.

#include "engine/core/component.h"
#include "engine/ui/layout_setting.h"
#include "engine/ui/layout_source.h"

namespace engine::ui {

class LayoutElement : public Component, public LayoutSource {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { SetLayoutSetting(ignoreLayout_, on); }
    void SetMinWidth(float v) { SetLayoutSetting(minWidth_, v); }
    void SetMinHeight(float v) { SetLayoutSetting(minHeight_, v); }
    void SetPreferredWidth(float v) { SetLayoutSetting(preferredWidth_, v); }
    void SetPreferredHeight(float v) { SetLayoutSetting(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { SetLayoutSetting(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { SetLayoutSetting(flexibleHeight_, v); }
    void SetLayoutPriority(int p) { SetLayoutSetting(priority_, p); }

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace engine::ui
