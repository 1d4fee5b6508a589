#pragma once
// A pooled hoop: a ring that can be tilted, a net, two ring sprites drawn in front of and behind the
// ball, colliders that are on only while the hoop is live, and a side trigger beside the ring.
// The sliding kinds carry the ring on a slider along a drawn track.

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/routine.h"
#include "games/skyhoop/bases/recyclable.h"
#include "games/skyhoop/challenges/abstract_hoop.h"
#include "games/skyhoop/course/ihoop.h"

namespace skyhoop {

// What every hoop kind shares, apart from its pool.
class HoopParts {
public:
    static constexpr float maxFrontAngle = 67.4f;
    static constexpr float maxBackAngle = 44.9f;
    static constexpr float angleFrontResolution = 15;
    static constexpr float angleBackResolution = 10;
    static constexpr float kGhostAlpha = 0.3f;
    static constexpr float kTriggerDistance = 4;

    // The endless game's random tilt for a tilt factor and a uniform value r in [0, 1].
    static float HoopAngle(float factor, float r);

    // Template parts.
    engine::Ref<engine::Object> hoop;  // the ring
    engine::Ref<engine::Object> net;
    engine::Ref<engine::Object> trigger;  // the side trigger
    engine::Ref<engine::SpriteRenderer> front;
    engine::Ref<engine::SpriteRenderer> back;
    std::vector<engine::Ref<engine::Collider2D>> colliders;
    engine::Ref<engine::ParticleSystem> swishParticles;
    // The net's picture: it shows and fades with the ring, at its own share of the ring's alpha.
    engine::Ref<engine::SpriteRenderer> netSprite;
    float netAlpha = 1;
    // What makes the opening: the rims and the pass trigger between them.
    std::vector<engine::Ref<engine::Object>> rims;
    engine::Ref<engine::BoxCollider2D> point;

    // Records the opening as built, at width 1; the template calls it once its parts are set.
    void KeepOpening();
    // The hoop's width: the net's x scale, and the opening the ball must pass with the ring drawn
    // around it.
    void SetWidth(float width);
    float OpeningWidth() const;

protected:
    void SetCollidersOn(bool on);
    void SetRingAlpha(float alpha);
    void SetRingShown(bool shown);
    void SetDissolve(float rate);
    float FrontAlpha() const;

private:
    std::vector<float> rimX_;
    glm::vec2 pointSize_{0.0f};
    glm::vec3 frontScale_{1.0f}, backScale_{1.0f};
};

template <class T>
class Hoop : public Recyclable<T>, public IHoop, public HoopParts {
public:
    void OnNewGame(Challenge* challenge) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Disable() override { Recyclable<T>::Disable(); }
    void SetPosition(const glm::vec3& position) override { this->transform().SetPosition(position); }
    float GetX() const override { return this->transform().Position().x; }
    void SetNext(IHoop* hoop) override { next = hoop; }
    IHoop* GetNext() const override { return next.get(); }
    float GetNextMaxHeight(const IHoop* /*next*/) const override { return this->transform().Position().y; }
    void Activate() override;
    void Pass(int swish) override;
    void SetFromAbstract(const AbstractHoop& abstractHoop) override;
    engine::Component& AsComponent() override { return *this; }

    virtual engine::Routine FadeOut(bool burn);
    virtual void SetRandom();

    Challenge* CurrentChallenge() const { return currentChallenge.get(); }
    bool IsLive() const { return live; }

protected:
    // One step of the fade; false once the hoop went back to its pool.
    bool FadeStep(bool burn);

    engine::Ref<Challenge> currentChallenge;
    HoopRef next;
    std::optional<AbstractHoop> source;
    bool live = false;
};

// Slides its ring to and fro along the slider's x (lateral) or y (vertical) axis.
template <class T>
class MovingHoop : public Hoop<T> {
public:
    engine::Ref<engine::Object> slider;
    engine::Ref<engine::SpriteRenderer> line;
    float bound = 2;
    float factor = 1;

    void OnUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    engine::Routine FadeOut(bool burn) override;
    void SetRandom() override;
    void SetFromAbstract(const AbstractHoop& abstractHoop) override;

    virtual void MoveHoop(float factor) = 0;
    virtual float GetMovingParameter() const = 0;
    virtual void SetStartPosition(float rate) = 0;

protected:
    void SetUpSlider(bool fromChallenge, const AbstractHoop* a);
    // Where the ring rides along the track: its local coordinate on the slider.
    glm::vec3 RingLocal() const { return this->hoop->transform().LocalPosition(); }
    void SetRingLocal(const glm::vec3& p) { this->hoop->transform().SetLocalPosition(p); }
};

}  // namespace skyhoop

#include "games/skyhoop/course/hoop_impl.h"
