#pragma once
// The ball: its rolling loop follows its ground speed and its place on screen, and hard impacts give
// a pulse at most every 0.1 s. Carries the tag "Player".

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Body;
}  // namespace engine

namespace ballvornel {

class PlayerControl : public engine::Component {
public:
    static constexpr float INTERVAL = 0.1f;
    static constexpr float kGroundRay = 2.0f;

    void SetRollingClip(std::shared_ptr<engine::AudioClip> clip) { rollingClip_ = std::move(clip); }
    void Reset();
    void Play();
    void Stop();
    void PauseHaptic() { haptic_ = false; }
    void ResumeHaptic() { haptic_ = true; }
    bool HapticEnabled() const { return haptic_; }
    void SetSeEnabled(bool enabled);
    void SetVolume(float volume);
    void ShowMesh();
    void HideMesh();
    bool isGrounded() const;
    engine::AudioSource* Source() const { return source_.get(); }
    float Magnitude() const { return magnitude_; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    std::shared_ptr<engine::AudioClip> rollingClip_;
    engine::Ref<engine::AudioSource> source_;
    engine::Ref<engine::Body> body_;
    float screenCenter_ = 0;
    float magnitude_ = 0;
    float interval_ = 0;
    bool haptic_ = true;
    glm::vec3 initialPosition_{0};
    glm::quat initialRotation_{1, 0, 0, 0};
    glm::vec3 lastVelocity_{0};
};

}  // namespace ballvornel
