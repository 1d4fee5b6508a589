/*
 * Positions a list of objects on a Bezier curve and records the curve percent each one got.
 * UpdatePlacement rebuilds percents from scratch on each run that has a curve, and GetPercent
 * reads the result of the last run. Both modes go through one local helper, which keeps percents
 * parallel to transforms.
 */
#include "toolkit/curveskit/bezier_curve_place_transforms.h"

#include <string>

#include "engine/core/log.h"

namespace CurvesKit {

float BezierCurve_PlaceTransforms::GetPercent(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= percents.size()) {
        engine::Log::Error("BezierCurve_PlaceTransforms: no placed object at index " + std::to_string(index) +
                           " of " + std::to_string(percents.size()));
        return 0;
    }
    return percents[static_cast<std::size_t>(index)];
}

void BezierCurve_PlaceTransforms::UpdatePlacement() {
    const BezierCurve* curve = bezierCurve.get();
    if (!curve) return;
    if (autoFill) {
        transforms.clear();
        for (const auto& child : object().Children()) transforms.emplace_back(child.get());
    }
    // Cleared before the step check below, so a refused step leaves no percents and GetPercent
    // then logs and returns 0.
    percents.clear();
    const std::size_t n = transforms.size();
    // An empty reference still gets its percent, otherwise every later index would slip by one.
    auto place = [&](std::size_t i, glm::vec3 position, float percent) {
        if (engine::Object* o = transforms[i].get()) o->transform().SetPosition(position);
        percents.push_back(percent);
    };
    if (placementMode == EPlacementMode::Percent) {
        for (std::size_t i = 0; i < n; ++i) {
            // Five objects get 0, 0.25, 0.5, 0.75 and 1; the test on n avoids 0 / 0 for a single
            // one.
            float p = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
            place(i, curve->GetPoint(p), p);
        }
        return;
    }
    if (n == 0) return;
    // Written as a negated comparison so that a NaN step is refused too.
    if (!(spacing.step > 0)) {
        engine::Log::Warning("BezierCurve_PlaceTransforms: a search step of " + std::to_string(spacing.step) +
                             " along the curve never gets anywhere; nothing is placed");
        return;
    }
    float p = 0;
    place(0, curve->GetPoint(0), 0);
    // Each search starts from the percent the previous object reached, so the objects must be
    // placed in order.
    for (std::size_t i = 1; i < n; ++i) {
        float next = p;
        glm::vec3 position = curve->GetPointAlongTheCurve(p, spacing.spacing, next, spacing.step);
        place(i, position, next);
        p = next;
    }
}

}  // namespace CurvesKit
