#pragma once
// The root of a UI tree: where its rectangles land on the screen and in which order canvases draw.
//
// A screen overlay canvas covers the screen: its rectangle is Screen size / scale factor units and
// its transform maps canvas units to pixels. A camera canvas covers its camera's pixel rectangle
// and sits planeDistance in front of the camera, scaled so that it fills the view (without a camera
// it behaves as an overlay). A world canvas is placed by its transform and seen through its camera
// (or the main camera). Overlays draw above camera and world canvases; within each, a higher sorting
// order draws above; a nested canvas with override sorting takes its own order.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"

namespace engine {
class Object;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
public:
    static constexpr int kMaxSortingOrder = 32767;

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* WorldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }

    // Clamped to +-kMaxSortingOrder.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    // Canvas units to pixels on screen canvases; the scaler sets it. Not positive: logged, ignored.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

    bool IsRootCanvas() const;
    // The outermost enabled canvas above (or this one).
    Canvas* RootCanvas();
    // The camera that screen points go through: none for overlays; a world canvas without a camera
    // of its own uses the main camera, or else any camera.
    Camera* EventCamera() const;
    // The pixels a screen canvas covers (the screen, or its camera's pixel rectangle).
    engine::Rect PixelRect() const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    // Draw order among canvases; higher draws later (on top).
    int SortKey() const;
    // Creation order, for ties.
    unsigned long long Serial() const { return serial_; }

    // Sizes and places a root screen canvas for this frame's screen; world canvases are left alone.
    void UpdatePlacement();

    // Runs scalers, layout and placement of every canvas now (the UI does this before it handles
    // input and before it draws).
    static void ForceUpdateCanvases();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool UsesCamera() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    unsigned long long serial_ = 0;
};

// The nearest canvas on the object or above it, enabled or not.
Canvas* FindCanvas(const Object& object);

}  // namespace engine::ui
