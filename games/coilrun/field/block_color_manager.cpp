/*
 * Turns a block's number into a colour by moving the hue linearly between two ends.
 */
#include "games/coilrun/field/block_color_manager.h"

#include <algorithm>

#include "games/coilrun/field/hsb_color.h"

namespace coilrun {

engine::Color BlockColorManager::GetBlockColor(int blockValue) const {
    const int span = blockValueEnd - blockValueBegin;
    // With the defaults, 25 gives 24/49, about 0.49, and a hue near 88 degrees. Equal ends would
    // divide by zero, so they give hEnd.
    const float t = span != 0 ? std::clamp(static_cast<float>(blockValue - blockValueBegin) / static_cast<float>(span), 0.0f, 1.0f)
                              : 1.0f;
    const float hue = hBegin + (hEnd - hBegin) * t;
    // HSBColor takes fractions, so 210 of 255 becomes about 0.82.
    return HSBColor(hue / 360, s / 255, b / 255, a).ToColor();
}

void BlockColorManager::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

void BlockColorManager::OnDestroy() {
    ReleaseInstance();
}

}  // namespace coilrun
