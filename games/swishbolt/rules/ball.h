#pragma once
// The thrown ball: it hangs still until its first throw, each throw starts it from rest with an
// impulse towards the side of play, and its contacts with a hoop decide when a basket happens and
// whether it was clean (a swish).
//
// A basket: the ball enters the hoop's "HoopEnter" trigger falling and leaves it falling. It is a
// swish when there was no "HoopPanel" contact since the ball entered the "HoopZone", or when the first
// one came less than perfectShotDelay before the ball left the mouth. The same hoop never scores twice
// in a row.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Body2D;
class Transform;
class Object;
}  // namespace engine

namespace swishbolt {

class BallSkin;
class Hoop;

class Ball : public engine::Component {
public:
    static constexpr const char* kTag = "Ball";
    static constexpr float kShadowY = -6.5f;

    struct EditorReferences {
        engine::Ref<engine::Body2D> rigid2d;
        engine::Ref<engine::Object> shadow;
        float perfectShotDelay = 0.3f;
        bool overrideGameForce = false;
        glm::vec2 overrideFirstImpulse{0.0f};
        glm::vec2 overrideImpulse{0.0f};
    };
    EditorReferences references;

    virtual void FirstImpulse(glm::vec2 force);
    virtual void AddImpulse(glm::vec2 force);

    void UpdateBallDirection(int d);
    void SoftBurn();
    void StopSoftBurn();
    void StartBurn();
    void StopBurn();
    void PauseBurn();
    void UnpauseBurn();
    // Moves the ball keeping its velocity; the hoop nets ignore it for 0.1 s.
    void TeleportTo(const glm::vec3& position);

    bool IsBurning() const { return isBurning_; }
    int Direction() const { return direction_; }
    bool HasEnteredHoop() const { return hasEnteredHoop_; }
    bool HasCollisionOccured() const { return hasCollisionOccured_; }
    float FirstCollisionTime() const { return firstCollisionTime_; }
    Hoop* LastHoop() const { return lastHoop_.get(); }
    BallSkin* Skin() const { return skin_.get(); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Throw(glm::vec2 force);
    bool IsFalling() const;
    void PlaceShadow();

    bool hasEnteredHoop_ = false;
    bool hasCollisionOccured_ = false;
    float firstCollisionTime_ = 0;
    bool isBurning_ = false;
    engine::Ref<Hoop> lastHoop_;
    engine::Tween touchTween_;
    engine::Ref<BallSkin> skin_;
    int direction_ = -1;
};

}  // namespace swishbolt
