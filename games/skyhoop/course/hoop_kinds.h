#pragma once
// The four hoop kinds: fixed, sliding sideways, sliding up and down, and the animated hoop of
// challenge courses, which never joins the bus.

#include "games/skyhoop/course/hoop.h"
#include "games/skyhoop/course/hoop_swing.h"

namespace skyhoop {

class StaticHoop : public Hoop<StaticHoop> {
public:
    static constexpr const char* kTemplate = "StaticHoop";
    float GetMaxHeight() const override { return 6.5f; }
    float GetNextMaxHeight(const IHoop* next) const override;
};

class LateralHoop : public MovingHoop<LateralHoop> {
public:
    static constexpr const char* kTemplate = "LateralHoop";
    float GetMaxHeight() const override { return 6.5f; }
    float GetNextMaxHeight(const IHoop* next) const override;
    void SetRandom() override;
    void MoveHoop(float factor) override;
    float GetMovingParameter() const override;
    void SetStartPosition(float rate) override;
};

class VerticalHoop : public MovingHoop<VerticalHoop> {
public:
    static constexpr const char* kTemplate = "VerticalHoop";
    float GetMaxHeight() const override { return 4.5f; }
    float GetNextMaxHeight(const IHoop* next) const override;
    void MoveHoop(float factor) override;
    float GetMovingParameter() const override;
    void SetStartPosition(float rate) override;
};

class WTFHoop : public Hoop<WTFHoop> {
public:
    static constexpr const char* kTemplate = "WTFHoop";
    // Takes its animation only: it never subscribes to the bus.
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    float GetMaxHeight() const override { return 0; }
    float GetNextMaxHeight(const IHoop*) const override { return 9; }

    // On the ring, so the swing turns the ring and its colliders.
    engine::Ref<HoopSwing> anim;
};

// The height above `own` a hoop of the given offsets allows for the next kind.
float NextHeight(float own, const IHoop* next, float lateral, float vertical, float other);

}  // namespace skyhoop
