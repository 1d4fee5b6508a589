#pragma once
// Renders at a fraction of the screen's size from start-up on, to spare the device: at creation it
// asks for percent x the width by percent x the height (each truncated), keeping the full-screen
// state. The resolution is never put back. One instance: a later one is refused with a warning.

#include "engine/core/single_instance.h"

namespace ApplicationKit {

class SetScreenResolution : public engine::SingleInstance<SetScreenResolution> {
public:
    float percent = 0.75f;
    float appleTvPercent = 1;  // kept for scenes; no device here reads it

    float Percent() const { return percent; }
    // The screen's height now over its height before the change, once the change was asked for;
    // 1 before.
    float EffectiveScreenScaleDown() const;

    void OnCreate() override;

private:
    float oldScreenHeight_ = 0;
    bool screenResolutionChanged_ = false;
};

}  // namespace ApplicationKit
