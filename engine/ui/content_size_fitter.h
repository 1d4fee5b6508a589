#pragma once
// Sizes its own object to the minimum or preferred size its content asks for (a text's lines, a
// layout group's children), per axis.

#include "engine/core/component.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_setting.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public LayoutController {
public:
    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { SetLayoutSetting(fit_[0], mode); }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { SetLayoutSetting(fit_[1], mode); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
