#pragma once
// The look of the winged ball: the wing stroke of each flap, the wings breaking off on a smash, and
// the fire that a swish streak lights (a glow on the three sprites and the fever around the ball).

#include <array>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"

namespace engine {
class AudioSource;
class Object;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace skyhoop {

class WingballAnimation : public Singleton<WingballAnimation> {
public:
    static constexpr float kStrokeAngle = 150;
    static constexpr float kRestRate = 5;
    static constexpr float kDeadBand = 0.01f;
    static constexpr float kWingSpin = 180;
    static constexpr glm::vec3 kOutOfView{0, 1000, 0};

    // Scene settings.
    engine::Ref<engine::AudioSource> crash;
    engine::Ref<engine::ParticleSystem> smallSmoke;
    engine::Ref<engine::ParticleSystem> mediumSmoke;
    engine::Ref<engine::SpriteRenderer> leftWingRenderer;
    engine::Ref<engine::SpriteRenderer> rightWingRenderer;
    engine::Ref<engine::Object> leftWing;
    engine::Ref<engine::Object> rightWing;

    void OnCreate() override;
    void OnUpdate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;
    void OnBackToMenu() override;

    void Flap();
    void Smash();
    void StartFire();
    void StopFire();
    void SetOnFire(int swish);
    void RestartPositions();

    bool Smashed() const { return smashed; }
    float FireRate() const { return fireRate; }
    float TargetFireRate() const { return targetFireRate; }
    glm::vec2 LeftWingVelocity() const { return leftWingEndVelocity; }
    glm::vec2 RightWingVelocity() const { return rightWingEndVelocity; }
    engine::SpriteRenderer* Body() const { return spriteRenderer.get(); }

private:
    void WriteFire(const char* property, float value);
    void WriteFireColor();
    std::array<engine::SpriteRenderer*, 3> Sprites() const;

    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    glm::vec3 startLeftWingPosition{0.0f};
    glm::vec3 startRightWingPosition{0.0f};
    glm::vec2 leftWingEndVelocity{0.0f};
    glm::vec2 rightWingEndVelocity{0.0f};
    bool smashed = false;
    engine::Ref<Challenge> currentChallenge;
    float targetFireRate = 0;
    float fireRate = 0;
};

}  // namespace skyhoop
