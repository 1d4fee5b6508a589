/*
 * Follows the ball during play, glides to a stop after a game over, and handles the banner strip,
 * mirrored views and shaking. OnLateUpdate does the movement according to the state kept by App,
 * and OnGameOver hands it the speed for the glide. The vertical position depends on both the
 * banner and the vertical flip, so SyncBanner and FlipVertically each set it. Size changes and
 * flips both end in ApplyFlips, which rebuilds the projection.
 */
#include "games/skyhoop/view/game_camera.h"

#include <cmath>
#include <numeric>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/state/app.h"

namespace skyhoop {
namespace {

constexpr float kSixteenByNine = 1.7777778f;
constexpr float kBannerDp = 50;
constexpr float kPlayHalfHeight = 9.7f;

}  // namespace

void GameCamera::OnCreate() {
    Singleton<GameCamera>::OnCreate();
    thisCamera = object().GetComponent<engine::Camera>();
    if (thisCamera)
        bound = std::abs(thisCamera->ViewportToWorldPoint({1, 1, 0}).x - transform().Position().x);
}

void GameCamera::OnStart() {
    // Converts 50 density-independent units to pixels, at 160 dots per inch for one pixel each: a
    // screen of 320 dpi gives 100 pixels.
    SyncBanner(engine::Screen::Dpi() * kBannerDp / 160);
}

float GameCamera::GetUpperBound() const {
    return transform().Position().x + bound;
}
float GameCamera::GetLowerBound() const {
    return transform().Position().x - bound;
}

void GameCamera::SetX(float x) {
    glm::vec3 p = transform().Position();
    transform().SetPosition({x, p.y, p.z});
}
void GameCamera::SetY(float y) {
    glm::vec3 p = transform().Position();
    transform().SetPosition({p.x, y, p.z});
}

float GameCamera::PixelUnitToWorldUnit(float pixelAmount) const {
    if (!thisCamera) return 0;
    // Taking the difference of two points cancels the camera's position, and the absolute value
    // keeps the result positive in a vertically flipped view.
    return std::abs(thisCamera->ScreenToWorldPoint({0, pixelAmount, 0}).y -
                    thisCamera->ScreenToWorldPoint({0, 0, 0}).y);
}

void GameCamera::SyncBanner(float height) {
    float h = static_cast<float>(engine::Screen::Height());
    if (height > 0 && height < h) {
        // Enlarges the view so that the part beside the banner still spans 9.7 units each way. On
        // a screen 2000 pixels high with a banner of 100, the size is about 10.21, and the
        // remaining 95% of the height shows 19.4 units.
        orthoSize = h * kPlayHalfHeight / (h - height);
        // Lowering the camera moves the picture up and frees the strip at the bottom. In a
        // vertical flip the sign is reversed, so the strip stays at the same edge of the screen.
        offset = -PixelUnitToWorldUnit(0.5f * height);
    } else {
        orthoSize = 10;
        offset = 0;
    }
    SetOrthographicSize(orthoSize);
    SetY(flippedVertically ? -offset : offset);
}

void GameCamera::SetOrthographicSize(float size) {
    float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // Screens taller than 16:9 would show less width at the same size, and the root makes up part
    // of that. At 2400 by 1080 the ratio is 2.22, so the factor is about 1.118 and size 10 becomes
    // 11.18.
    if (ratio > kSixteenByNine) size *= std::sqrt(ratio / kSixteenByNine);
    if (thisCamera) thisCamera->SetOrthographicSize(size);
    ApplyFlips();
}

void GameCamera::ApplyFlips() {
    if (!thisCamera) return;
    // The reset comes first because the scale is multiplied onto the present matrix; without it,
    // repeated calls would undo or stack the mirroring. It also lets the matrix pick up a new
    // orthographic size.
    thisCamera->ResetProjectionMatrix();
    if (!flippedHorizontally && !flippedVertically) return;
    glm::vec3 scale{flippedHorizontally ? -1.0f : 1.0f, flippedVertically ? -1.0f : 1.0f, 1.0f};
    thisCamera->SetProjectionMatrix(glm::scale(thisCamera->ProjectionMatrix(), scale));
}

void GameCamera::FlipHorizontally() {
    flippedHorizontally = !flippedHorizontally;
    ApplyFlips();
}

void GameCamera::FlipVertically() {
    flippedVertically = !flippedVertically;
    ApplyFlips();
    SetY(flippedVertically ? -offset : offset);
}

void GameCamera::FlipBoth() {
    // Only the flag is toggled here, as FlipVertically applies both flags and corrects the height.
    flippedHorizontally = !flippedHorizontally;
    FlipVertically();
}

void GameCamera::ResetFlip() {
    if (flippedHorizontally && flippedVertically)
        FlipBoth();
    else if (flippedHorizontally)
        FlipHorizontally();
    else if (flippedVertically)
        FlipVertically();
}

void GameCamera::Shake(float amplitude_, float frequency_, float fadeSpeed_) {
    amplitude = amplitude_;
    frequency = frequency_;
    fadeSpeed = fadeSpeed_;
}

void GameCamera::OnLateUpdate() {
    float dt = engine::Time::DeltaTime();
    App::State state = App::GetState();
    if (state == App::State::Playing) {
        if (Wingball* ball = Wingball::i()) {
            float old = transform().Position().x;
            float x = ball->GetPosition() + BALL_OFFSET;
            SetX(x);
            // A frame of zero length has no speed and would divide by zero. The list keeps just
            // the latest frames for the average taken at game over.
            if (dt > 0) {
                lastVelocities.push_back((x - old) / dt);
                if (lastVelocities.size() > kVelocityFrames) lastVelocities.pop_front();
            }
        }
    } else if (state == App::State::GameOver) {
        // The floor at 0 ends the glide at a standstill instead of letting the camera run
        // backwards.
        finalVelocity = std::max(0.0f, finalVelocity - DECELERATION * dt);
        SetX(transform().Position().x + finalVelocity * dt);
    }
    if (amplitude > 0.001f && thisCamera) {
        amplitude -= dt * fadeSpeed;
        // Setting exactly 0 makes this last write put the viewport back at its origin; after that
        // the block is skipped.
        if (amplitude < 0.001f) amplitude = 0;
        float t = engine::Time::TimeSinceStartup();
        thisCamera->SetViewportRect({amplitude * std::cos(t * 1.52664f * frequency),
                                     amplitude * std::sin(t * 1.79246f * frequency), 1, 1});
    }
}

void GameCamera::OnGameOver(GameOverType /*type*/) {
    // Averaging evens out a single odd frame: speeds of 4, 5 and 6 give a glide starting at 5.
    // With no recorded frames the camera stays put.
    finalVelocity = lastVelocities.empty()
                        ? 0
                        : std::accumulate(lastVelocities.begin(), lastVelocities.end(), 0.0f) /
                              static_cast<float>(lastVelocities.size());
    lastVelocities.clear();
}

void GameCamera::OnContinue() {
    // The state is now waiting for the start, in which OnLateUpdate does not follow the ball, so
    // the camera has to jump to it here.
    if (Wingball* ball = Wingball::i()) SetX(ball->GetPosition() + BALL_OFFSET);
}

void GameCamera::OnNewGame(Challenge* challenge) {
    SetX(0);
    bool wantH = false, wantV = false;
    if (challenge) {
        using M = Challenge::MirrorMode;
        wantH = challenge->mirror == M::Horizontal || challenge->mirror == M::Both;
        // The mirror view reverses the challenge's own horizontal flip, so a horizontally mirrored
        // challenge appears unflipped in it.
        if (Challenge::IsMirrorView()) wantH = !wantH;
        wantV = challenge->mirror == M::Vertical || challenge->mirror == M::Both;
    }
    // The flip methods toggle, so they are called only where the wanted and the present flip
    // differ. A run without a challenge wants neither, which clears what the last one left.
    bool h = wantH != flippedHorizontally, v = wantV != flippedVertically;
    if (h && v)
        FlipBoth();
    else if (h)
        FlipHorizontally();
    else if (v)
        FlipVertically();
    float e = challenge && challenge->narrow ? kNarrowBand : kWideBand;
    // Read after the flips, since a vertical flip moves the camera. Subtracting it cancels the
    // camera's height for bands attached to the camera: with y = -0.5 and e = 9, the ground's
    // local height is -8.5, which comes to -9 in the world.
    float y = transform().Position().y;
    if (ground) {
        glm::vec3 p = ground->transform().LocalPosition();
        ground->transform().SetLocalPosition({0, -e - y, p.z});
    }
    if (ceiling) {
        glm::vec3 p = ceiling->transform().LocalPosition();
        ceiling->transform().SetLocalPosition({0, e - y, p.z});
    }
}

}  // namespace skyhoop
