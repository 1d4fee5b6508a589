#pragma once
// Picks the scale factor of the canvas on its object at every UI update, and at once when a setting
// changes.
//
// Scale with screen size: with the measured size (w, h) and the reference resolution (rw, rh),
//   match width or height: scale = 2^lerp(log2(w/rw), log2(h/rh), match)   (0 width, 1 height)
//   expand:                scale = min(w/rw, h/rh)   (the whole reference area stays visible)
//   shrink:                scale = max(w/rw, h/rh)   (the reference area fills the screen)
// Constant pixel size keeps the set scale factor; constant physical size scales by the screen dpi
// (the fallback dpi while the dpi is unknown). A subclass may replace the screen-size rule.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine::ui {

class Canvas;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) {
        scaleMode_ = mode;
        Changed();
    }
    // Not positive on an axis: logged and ignored.
    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) {
        matchMode_ = mode;
        Changed();
    }
    // Clamped to 0..1.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) {
        referencePixelsPerUnit_ = ppu;
        Changed();
    }
    float FallbackScreenDpi() const { return fallbackDpi_; }
    void SetFallbackScreenDpi(float dpi) {
        fallbackDpi_ = dpi;
        Changed();
    }
    // Dots per canvas unit in constant physical size mode (96: one unit is one pixel at 96 dpi).
    float DefaultSpriteDpi() const { return spriteDpi_; }
    void SetDefaultSpriteDpi(float dpi) {
        spriteDpi_ = dpi;
        Changed();
    }

    // The scale rule as a pure function: measured size, reference resolution, mode and match.
    static float ScaleForScreen(glm::vec2 size, glm::vec2 reference, ScreenMatchMode mode, float match);

    // Recomputes the canvas's scale factor now.
    void Recompute();

protected:
    // The screen-size rule; subclasses may measure another size. Default: the canvas's pixels.
    virtual void HandleScaleWithScreenSize();
    // The canvas on this object, or none.
    Canvas* GetCanvas() const;
    // Writes the canvas's scale factor (and its reference pixels per unit).
    void ApplyScaleFactor(float factor);

private:
    // A setting changed: an enabled canvas is scaled again at once, so the next read of any of its
    // rectangles sees the new size.
    void Changed();

    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    glm::vec2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    float fallbackDpi_ = 96;
    float spriteDpi_ = 96;
};

}  // namespace engine::ui
