/*
 * Fits the game to the window's shape in three independent ways: a canvas scale factor worked out
 * from a measured size, a one-time zoom-out with smaller content for narrow windows, and a
 * viewport cut to a wanted ratio. The window's size is read at each call and not stored here.
 */
#include "games/swishbolt/screens/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace swishbolt {

float CameraCanvasScaler::ScaleFor(glm::vec2 measured, glm::vec2 reference, int mode, float match) {
    switch (mode) {
        case 0: {
            // Blends the two ratios in log space, so doubling one side and halving the other
            // cancel out at match 0.5. For 720x640 against 360x640, lw is 1 and lh is 0: a match
            // of 0.5 gives 2^0.5, about 1.41, not the 1.5 of a plain average.
            float lw = std::log(measured.x / reference.x) / std::log(kLogBase);
            float lh = std::log(measured.y / reference.y) / std::log(kLogBase);
            return std::pow(kLogBase, lw + (lh - lw) * match);
        }
        case 1:
            return std::min(measured.x / reference.x, measured.y / reference.y);
        case 2:
            return std::max(measured.x / reference.x, measured.y / reference.y);
        default:
            return 0;
    }
}

void CameraCanvasScaler::HandleScaleWithScreenSize() {
    glm::vec2 measured(engine::Screen::Width(), engine::Screen::Height());
    engine::ui::Canvas* canvas = GetCanvas();
    if (canvas && canvas->GetRenderMode() == engine::ui::RenderMode::ScreenSpaceCamera &&
        canvas->WorldCamera()) {
        engine::Rect v = canvas->WorldCamera()->ViewportRect();
        measured = {measured.x * v.width, measured.y * v.height};
    }
    ApplyScaleFactor(ScaleFor(measured, ReferenceResolution(), static_cast<int>(GetScreenMatchMode()),
                              MatchWidthOrHeight()));
}

void IPhoneXScript::OnStart() {
    engine::Camera* camera = mainCamera ? mainCamera.get() : object().GetComponent<engine::Camera>();
    if (!camera || camera->Aspect() >= kTallAspect) return;
    // Multiplies the current size, so a second run would zoom out again.
    camera->SetOrthographicSize(camera->OrthographicSize() * kTallZoom);
    for (auto& content : canvasContent)
        if (engine::ui::RectTransform* rect = content.get())
            rect->transform().SetLocalScale(glm::vec3(canvasScale));
}

bool UIUtils::IsPointerOverUIObject(glm::vec2 mousePosition) {
    return engine::ui::EventSystem::HitCount(mousePosition) > 0;
}

void UIUtils::ForceRatio(const std::vector<engine::Camera*>& cameras, float width, float height) {
    float a = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    float t = width / height;
    if (a >= t) return;
    // A 360x800 window fitted to 9:16 gives r = 0.45 / 0.5625 = 0.8, so the viewport starts at y
    // 0.1 and is 0.8 high. At r = 0.96 it is about 1.04 wide instead, cutting both sides a little.
    float r = a / t;
    engine::Rect viewport =
        r < 0.95f ? engine::Rect{0, (1 - r) / 2, 1, r} : engine::Rect{(1 - 1 / r) / 2, 0, 1 / r, 1};
    for (engine::Camera* camera : cameras)
        if (camera) camera->SetViewportRect(viewport);
}

}  // namespace swishbolt
