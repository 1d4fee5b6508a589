/*
 * Turns the scaler's settings into a scale factor for the canvas on the same object. Recompute
 * picks the rule by scale mode, and the rules here end in ApplyScaleFactor, which writes the
 * factor and the reference pixels per unit together. Setters store their value first and then call
 * Changed, which asks the canvas to rescale.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    // Written as a negated comparison so that NaN is rejected along with zero and negatives.
    if (!(resolution.x > 0) || !(resolution.y > 0)) {
        Log::Warning("Canvas scaler reference resolution must be positive; ignored");
        return;
    }
    referenceResolution_ = resolution;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    Changed();
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0)) {
        Log::Warning("Canvas scaler scale factor must be positive; ignored");
        return;
    }
    scaleFactor_ = factor;
    Changed();
}

void CanvasScaler::Changed() {
    if (!HasObject()) return;
    if (Canvas* canvas = GetCanvas()) canvas->Rescale();
}

float CanvasScaler::ScaleForScreen(glm::vec2 size, glm::vec2 reference, ScreenMatchMode mode, float match) {
    if (!(size.x > 0) || !(size.y > 0) || !(reference.x > 0) || !(reference.y > 0)) return 1.0f;
    float sx = size.x / reference.x;
    float sy = size.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float t = std::clamp(match, 0.0f, 1.0f);
            // Blends the logarithms, so doubling on one axis and halving on the other cancel out:
            // ratios 2 and 0.5 at match 0.5 have log2 values 1 and -1, which blend to 0 and give
            // scale 1, where a plain average would give 1.25.
            return std::exp2(std::log2(sx) + (std::log2(sy) - std::log2(sx)) * t);
        }
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
    }
    return 1.0f;
}

Canvas* CanvasScaler::GetCanvas() const {
    for (auto& c : object().Components())
        if (c->IsExactly<Canvas>() && !c->Destroyed()) return static_cast<Canvas*>(c.get());
    return nullptr;
}

void CanvasScaler::ApplyScaleFactor(float factor) {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    canvas->SetScaleFactor(factor);
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::HandleScaleWithScreenSize() {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    ApplyScaleFactor(ScaleForScreen(canvas->PixelRect().Size(), referenceResolution_, matchMode_, match_));
}

void CanvasScaler::Recompute() {
    Canvas* canvas = GetCanvas();
    // Nested and world space canvases keep the factor they have.
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) return;
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            ApplyScaleFactor(scaleFactor_);
            break;
        case ScaleMode::ScaleWithScreenSize:
            HandleScaleWithScreenSize();
            break;
        case ScaleMode::ConstantPhysicalSize: {
            float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : fallbackDpi_;
            // At 192 dpi with a sprite dpi of 96, one unit covers 2 pixels; a sprite dpi of zero
            // or less gives a factor of 1.
            ApplyScaleFactor(spriteDpi_ > 0 ? dpi / spriteDpi_ : 1.0f);
            break;
        }
    }
}

}  // namespace engine::ui
