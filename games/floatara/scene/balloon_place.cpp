/*
 * Converts between screen pixels and world units to place the balloon above the banner and the
 * start button at the shield.
 */
#include "games/floatara/scene/balloon_place.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "launcher/services/views/ad_overlay.h"

namespace floatara {
namespace {

constexpr float kLowest = -3.5f;
// From the balloon's middle to the bottom of its outline, and the gap kept above the banner.
constexpr float kBodyBelow = 0.56f;
constexpr float kClearance = 0.3f;

float PixelsPerUnit() {
    return static_cast<float>(engine::Screen::Height()) / (2 * FloataraGameController::ViewHalfHeight());
}

}  // namespace

glm::vec3 BalloonPlace() {
    float half = FloataraGameController::ViewHalfHeight();
    // Pixels become units, then the origin moves from the screen's bottom to its middle. At 1920
    // pixels and a half height of 5, a banner top of 192 gives -4, so the balloon sits at -3.14.
    float bannerTop = launcher::AdOverlay::BannerOnScreen().YMax() / PixelsPerUnit() - half;
    return {0, std::max(kLowest, bannerTop + kBodyBelow + kClearance), 0};
}

float StartButtonHeight() {
    float shield = BalloonPlace().y + FloataraGameController::kShieldAboveBalloon;
    float pixels = (shield + FloataraGameController::ViewHalfHeight()) * PixelsPerUnit();
    engine::Rect safe = engine::Screen::SafeArea();
    // An empty safe area gives the middle instead of a division by zero.
    return safe.height > 0 ? (pixels - safe.YMin()) / safe.height : 0.5f;
}

}  // namespace floatara
