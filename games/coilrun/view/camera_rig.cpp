/*
 * Sizes and moves the camera after the frame's updates. The first load records the camera's height
 * above the head and its starting position; each late update then eases the camera toward the
 * head's height plus that offset, changing y only.
 */
#include "games/coilrun/view/camera_rig.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/snake/ball_manager.h"
#include "games/coilrun/snake/ball_snake.h"

namespace coilrun {

// Half the width times the screen's height-to-width ratio: 10.8 on 1080 by 1920 gives 5.4 * 1920 /
// 1080 = 9.6. The screen width must not be 0, which the caller checks.
float CameraAdaptSizeToKeepSameWidth::HalfHeightFor(float width, float screenWidth, float screenHeight) {
    return width * 0.5f * screenHeight / screenWidth;
}

void CameraAdaptSizeToKeepSameWidth::OnLateUpdate() {
    engine::Camera* camera = cameraComponent.get();
    const int w = engine::Screen::Width();
    if (!camera || w == 0) return;
    camera->SetOrthographicSize(HalfHeightFor(width, static_cast<float>(w), static_cast<float>(engine::Screen::Height())));
}

void CameraFollowController::OnLoadGame() {
    if (FirstLevelStart()) {
        // The snake registers before the camera, so its head stands at its start already.
        const BallSnake* snake = BallSnake::Instance();
        const Ball* head = snake ? snake->MainBall() : nullptr;
        offset_ = transform().Position().y - (head ? head->transform().Position().y : 0.0f);
        initialPosition_ = transform().Position();
        return;
    }
    transform().SetPosition(initialPosition_);
    // Leftover smoothing speed from the previous play would otherwise push the camera off its
    // restored position.
    currentVelocity_ = 0;
}

void CameraFollowController::OnLateUpdate() {
    const BallManager* balls = BallManager::Instance();
    const Ball* head = balls ? balls->MainBall() : nullptr;
    if (!head) return;
    glm::vec3 at = transform().Position();
    // Smoothing runs in head space, with the offset taken off and added back, so the camera
    // settles at the head's height plus the offset.
    const float y = engine::SmoothDamp(at.y - offset_, head->transform().Position().y, currentVelocity_, smoothTime,
                                       engine::Time::DeltaTime());
    at.y = y + offset_;
    transform().SetPosition(at);
}

}  // namespace coilrun
