/*
 * Moves objects a little each frame. Rotate and MouseFollow act in the normal update, LockRotation
 * and FollowTarget in the late one, after other objects have moved. FollowTarget either catches up
 * with its goal or sits on it, and lerpTime_ decides which: -1 means that no catch-up is running.
 */
#include "games/swishbolt/util/followers.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"

namespace swishbolt {

void Rotate::OnUpdate() {
    transform().Rotate(eulerAngles * speed * engine::Time::DeltaTime());
}

void LockRotation::OnLateUpdate() {
    transform().SetRotation(glm::quat(1, 0, 0, 0));
}

void MouseFollow::OnCreate() {
    mainCamera_ = engine::Camera::Main();
}

void MouseFollow::OnUpdate() {
    engine::Camera* camera = mainCamera_.get();
    if (!camera) return;
    glm::vec2 mouse = engine::Input::MousePosition();
    // Depth of the plane z = 0 in front of the camera.
    float depth = -camera->transform().Position().z;
    transform().SetPosition(camera->ScreenToWorldPoint({mouse.x, mouse.y, depth}));
}

void FollowTarget::SetTarget(engine::Object* target) {
    references.target = target;
    // Zero is above -1, so the next late update takes the catch-up branch.
    if (lerping) lerpTime_ = 0;
}

void FollowTarget::OnLateUpdate() {
    engine::Object* target = references.target.get();
    if (!target) return;
    engine::Transform& t = transform();
    glm::vec3 goal = target->transform().Position() + references.offset;
    if (lerpTime_ > -1) {
        lerpTime_ += lerpSpeed * engine::Time::DeltaTime();
        // The growing factor applies to the distance still left, so the motion speeds up: at speed
        // 1 and 0.1 s frames, the first step covers 10% of the way and the second 20% of the
        // remaining 90%, 28% in all for a still target. Rotation is not followed meanwhile.
        t.SetPosition(t.Position() + (goal - t.Position()) * lerpTime_);
        if (lerpTime_ > 1) lerpTime_ = -1;
        return;
    }
    if (followRotation) {
        glm::vec3 euler = target->transform().EulerAngles() + references.offsetRotation;
        if (!smoothRotation) {
            t.SetEulerAngles(euler);
        } else {
            float z = euler.z;
            // Only z is compared. With a stored angle of 30 and the default threshold of 10, a
            // target at 38 leaves the running turn alone, while 41 starts a new one.
            if (std::abs(currentAngle_ - z) > minSmoothAngle || currentAngle_ == 0) {
                currentAngle_ = z;
                // The old turn must end first, or two tweens would drive the same rotation.
                rotationSequence_.Kill();
                rotationSequence_ = engine::TransformTweens::Rotate(t, euler, 0.5f);
            }
        }
    }
    t.SetPosition(goal);
}

}  // namespace swishbolt
