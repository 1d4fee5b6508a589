/*
 * Computes an orthographic camera's size and position from the grid's dimensions and the screen's
 * aspect. The first framing waits for the grid's initEvent; after that OnLateUpdate compares the
 * screen with the size last framed and repeats the work only on a change. The background colour
 * arrives separately, when the theme materials are ready.
 */
#include "games/tintroll/views/camera_framing.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_materials.h"

namespace tintroll {

void CameraFraming::OnStart() {
    if (TintrollGrid* grid = TintrollGrid::GetInstance())
        grid->initEvent.AddListener([self = engine::Ref<CameraFraming>(this)] {
            if (CameraFraming* framing = self.get()) {
                framing->gridBuilt_ = true;
                framing->Frame();
            }
        });
    if (ThemeMaterials* materials = ThemeMaterials::GetInstance())
        materials->initEvent.AddListener([self = engine::Ref<CameraFraming>(this)] {
            CameraFraming* framing = self.get();
            engine::Camera* camera = framing ? framing->object().GetComponent<engine::Camera>() : nullptr;
            if (camera) camera->SetBackgroundColor(ThemeMaterials::Instance()->colorScheme->backgroundColor);
        });
}

void CameraFraming::OnLateUpdate() {
    if (gridBuilt_ && (engine::Screen::Width() != framedWidth_ || engine::Screen::Height() != framedHeight_)) Frame();
}

void CameraFraming::Frame() {
    engine::Camera* camera = object().GetComponent<engine::Camera>();
    const TintrollGrid* grid = TintrollGrid::Instance();
    if (!camera || !grid) return;
    // Recorded only once a camera and a grid are found, so a call that returned early leaves the
    // old size and OnLateUpdate can try again.
    framedWidth_ = engine::Screen::Width();
    framedHeight_ = engine::Screen::Height();
    const float aspect = static_cast<float>(std::max(framedWidth_, 1)) / static_cast<float>(std::max(framedHeight_, 1));
    const float width = grid->distanceOffsetModif * static_cast<float>(grid->fieldSizeX);
    const float depth = grid->distanceOffsetModif * static_cast<float>(grid->fieldSizeY);
    const float band = kTop - kBottom;
    // The orthographic size is half the visible height, and the tighter of the two limits wins.
    // For a 10 by 10 maze at aspect 0.5, depth needs 10 / 1.46 = 6.85 and width needs 10 / 0.92 =
    // 10.87, so half is 10.87. The floor of 1 keeps the size above zero for an empty grid.
    const float half = std::max({depth / (2 * band), width / (2 * kWidth * aspect), 1.0f});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(half);
    // The maze's centre at the middle of the band.
    const float centre = (kBottom + kTop) / 2;
    // The band's centre is 0.475 of the screen height, so with half at 10.87 the camera moves to z
    // = 0.025 * 21.74 = 0.54, and world z = 0 appears slightly below mid-screen.
    transform().SetPosition({0, kHeight, (0.5f - centre) * 2 * half});
    transform().SetRotation(engine::LookRotation({0, -1, 0}, {0, 0, 1}));
}

}  // namespace tintroll
