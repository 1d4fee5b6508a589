/*
 * Looks up the camera on its own object once, then recomputes the size every frame so that a
 * changed screen height or scale takes effect.
 */
#include "helper_library/camera/pixel_art_camera.h"

#include "engine/core/object.h"
#include "engine/render/screen.h"

namespace helper {

void PixelArtCamera::OnStart() {
    myCamera = object().GetComponent<engine::Camera>();
    if (myCamera) myCamera->SetOrthographic(true);
}

void PixelArtCamera::OnUpdate() {
    if (!myCamera) return;
    myCamera->SetOrthographicSize(static_cast<float>(engine::Screen::Height()) / pixelBaseSize / scale);
}

}  // namespace helper
