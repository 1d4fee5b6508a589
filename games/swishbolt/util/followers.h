#pragma once
// Components that move an object after others: a spin, an upright lock, following the mouse, and
// following a target with an optional catch-up and a smoothed turn.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace swishbolt {

class Rotate : public engine::Component {
public:
    float speed = 0;
    glm::vec3 eulerAngles{0.0f};

    void OnUpdate() override;
};

class LockRotation : public engine::Component {
public:
    void OnLateUpdate() override;
};

class MouseFollow : public engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Camera> mainCamera_;
};

class FollowTarget : public engine::Component {
public:
    struct EditorReferences {
        engine::Ref<engine::Object> target;
        glm::vec3 offset{0.0f};
        glm::vec3 offsetRotation{0.0f};  // degrees
    };
    EditorReferences references;
    float lerpSpeed = 1;
    bool lerping = false;
    bool followRotation = false;
    bool smoothRotation = false;
    float minSmoothAngle = 10;

    engine::Object* Target() const { return references.target.get(); }
    // While lerping, a new target starts a catch-up.
    void SetTarget(engine::Object* target);
    float LerpTime() const { return lerpTime_; }

    void OnLateUpdate() override;

private:
    float lerpTime_ = -1;
    float currentAngle_ = 0;
    engine::Tween rotationSequence_;
};

}  // namespace swishbolt
