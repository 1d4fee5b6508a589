#pragma once
// Fitting the picture to tall and odd screens: a canvas scaler that measures its camera's viewport,
// a tall-screen fit of the camera and the canvas, and letterboxing to an aspect.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace swishbolt {

// Scales by the camera's viewport when the canvas renders through a camera, else by the screen.
class CameraCanvasScaler : public engine::ui::CanvasScaler {
public:
    static constexpr float kLogBase = 2;

    // The scale the rule gives for a measured size; mode 0 match, 1 expand, 2 shrink, others 0.
    static float ScaleFor(glm::vec2 measured, glm::vec2 reference, int mode, float match);

protected:
    void HandleScaleWithScreenSize() override;
};

// On screens taller than 1:2 the camera sees more and the canvas content shrinks.
class IPhoneXScript : public engine::Component {
public:
    static constexpr float kTallAspect = 0.5f;
    static constexpr float kTallZoom = 1.214f;

    float canvasScale = 0.9f;
    std::vector<engine::Ref<engine::ui::RectTransform>> canvasContent;
    engine::Ref<engine::Camera> mainCamera;

    void OnStart() override;
};

class UIUtils {
public:
    static bool IsPointerOverUIObject(glm::vec2 mousePosition);
    // Fits the cameras to width : height, with bars or a slightly widened view.
    static void ForceRatio(const std::vector<engine::Camera*>& cameras, float width, float height);
};

}  // namespace swishbolt
