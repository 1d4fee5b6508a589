#pragma once
// Keeps its camera orthographic with a size that shows whole art pixels: screen height in pixels /
// pixelBaseSize / scale (1920 / 64 / 2 = 15).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace helper {

class PixelArtCamera : public engine::Component {
public:
    float pixelBaseSize = 64;
    float scale = 2;
    engine::Ref<engine::Camera> myCamera;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace helper
