#pragma once
// Shakes a camera (or its parent) about its rest position: the amplitude falls with the time left t
// as t^1.5 / the shake's length, from power x sqrt(length) to 0, and the camera eases back to rest
// when it ends. Big shakes (the dragon shakes and the fail shake) mark themselves so that small,
// fever and perfect shakes wait until they are over.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace helper {

class CameraShake : public engine::Component {
public:
    static constexpr float kFollowRate = 20;  // of the way to the goal per second
    static constexpr float kDragonBigDelay = 0.8f;

    engine::Ref<engine::Object> camTransform;  // its own object unless scene data names one
    float shakeTime = 0;
    float shakePower = 0.7f;
    float decreaseFactor = 1;
    glm::vec3 originalPos{0.0f};
    float smallShakePower = 0.2f;
    float smallShakeDuration = 0.1f;
    float feverShakePower = 0.4f;
    float feverShakeDuration = 0.4f;
    bool isDoingBigShake = false;
    float failShakePower = 0.5f;
    float failShakeDuration = 0.5f;

    CameraShake();

    // The shake component that last ran a physics step; none before the first.
    static CameraShake* GetInstance() { return instance_.get(); }

    void OrderShake(float newShakePower, float newShakeTime);
    void PlayDragonShakeBig();
    void PlayDragonShakeMedium();
    void PlayDragonShakeSmall();
    void PlaySmallShake();
    void PlayFeverShake();
    void PlayPerfectShake();
    void PlayFailShake();
    // The medium shake later in this frame's cycle, replaced by the big one 0.8 s after.
    void PlayDragonShake();

    float TargetTime() const { return targetTime_; }

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override { instance_ = this; }

private:
    void BigShake(float power, float time);
    void SmallShake(float power, float time);
    engine::Transform& Shaken() const;

    float targetTime_ = 0;
    static inline engine::Ref<CameraShake> instance_;
};

}  // namespace helper
