#pragma once
// The player's ball: a 2D body under gravity that every tap flaps forward and up. From its contacts
// it tells the game that a hoop was passed (and whether cleanly), that the run is lost, or that a
// challenge was won.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"

namespace engine {
class AudioSource;
class Body2D;
class Collider2D;
class Object;
struct Collision2D;
}  // namespace engine

namespace skyhoop {

class Wingball : public Singleton<Wingball> {
public:
    static constexpr glm::vec3 kStartPosition{-3.5f, 0, 0};
    static constexpr float kContinueLead = 9;
    static constexpr float kSelfFlapHeight = -1;
    static constexpr float kHoopBounceGap = 0.2f;
    static constexpr float kBounceGap = 0.1f;
    static constexpr float kSilentImpact = 1.5f;
    static constexpr float kVolumePerSpeed = 0.05f;
    static constexpr float kFreezeDelay = 1;

    // Scene settings.
    engine::Ref<engine::AudioSource> pass;
    engine::Ref<engine::AudioSource> bounce;

    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override;
    void OnPassHoop(int swish) override;
    void OnPause() override;
    void OnUnpause() override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;
    void OnBackToMenu() override;

    void Flap();
    float GetPosition() const;
    void PlayBounce(const engine::Collision2D& contact);

    bool Controlled() const { return controlled; }
    bool Frozen() const;
    engine::Body2D* Body() const { return body.get(); }
    // The last bounce volume played, for the ear and for tests.
    float LastBounceVolume() const { return lastBounceVolume; }

private:
    void Freeze();
    void Release();
    float ForwardSpeed() const;
    float FlapSpeed() const;

    engine::Ref<engine::Body2D> body;
    engine::Ref<Challenge> currentChallenge;
    bool controlled = false;
    bool updating = false;
    glm::vec2 lastVelocity{0.0f};
    engine::Ref<engine::Object> lastHoopCollided;
    engine::Ref<engine::Collider2D> lastCollided;
    float lastTimeCollided = -1000;
    float lastBounceTime = -1000;
    float lastBounceVolume = 0;
};

// The top-level object of a scene object: a hoop is one, created without a parent.
engine::Object& TopLevel(engine::Object& object);

}  // namespace skyhoop
