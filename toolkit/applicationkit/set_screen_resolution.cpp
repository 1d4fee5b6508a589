/*
 * Scales the screen once and remembers the old height, from which the effective scale is worked
 * out. At 0.75, a 1920 x 1080 screen is asked to become 1440 x 810.
 */
#include "toolkit/applicationkit/set_screen_resolution.h"

#include "engine/render/screen.h"

namespace ApplicationKit {

void SetScreenResolution::OnCreate() {
    if (!ClaimInstance(engine::kFirstWinsWarned)) return;
    // Must be read before SetResolution, as it is the divisor for the effective scale.
    oldScreenHeight_ = static_cast<float>(engine::Screen::Height());
    screenResolutionChanged_ = true;
    engine::Screen::SetResolution(static_cast<int>(percent * static_cast<float>(engine::Screen::Width())),
                                  static_cast<int>(percent * oldScreenHeight_), engine::Screen::FullScreen());
}

float SetScreenResolution::EffectiveScreenScaleDown() const {
    // The height test also prevents a division by zero.
    if (!screenResolutionChanged_ || oldScreenHeight_ <= 0) return 1;
    return static_cast<float>(engine::Screen::Height()) / oldScreenHeight_;
}

}  // namespace ApplicationKit
