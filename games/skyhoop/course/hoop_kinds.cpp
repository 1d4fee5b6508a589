/*
 * Gives the hoop kinds their differences: how high the next hoop may sit, which local axis the
 * ring slides along, and when the swing runs. The spawner asks for the height limit before it
 * places a hoop, while the sliding base class drives the axis methods every frame.
 */
#include "games/skyhoop/course/hoop_kinds.h"

namespace skyhoop {

// A null next matches neither cast and gets the `other` offset. A static hoop at height 1 allows a
// lateral one up to 1 + 6 = 7.
float NextHeight(float own, const IHoop* next, float lateral, float vertical, float other) {
    if (dynamic_cast<const LateralHoop*>(next)) return own + lateral;
    if (dynamic_cast<const VerticalHoop*>(next)) return own + vertical;
    return own + other;
}

float StaticHoop::GetNextMaxHeight(const IHoop* next) const {
    return NextHeight(Hoop::GetNextMaxHeight(next), next, 6, 5, 7);
}

float LateralHoop::GetNextMaxHeight(const IHoop* next) const {
    return NextHeight(Hoop::GetNextMaxHeight(next), next, 5, 4, 6);
}

float VerticalHoop::GetNextMaxHeight(const IHoop* next) const {
    return NextHeight(Hoop::GetNextMaxHeight(next), next, 5, 4, 6);
}

void LateralHoop::SetRandom() {
    MovingHoop::SetRandom();
    // The track's length lies on its y scale, so a quarter turn lays it along the ring's x axis: a
    // tilt of 30 puts the line at 120.
    if (line && hoop) line->transform().SetEulerAngles({0, 0, hoop->transform().EulerAngles().z + 90});
}

void LateralHoop::MoveHoop(float f) {
    glm::vec3 p = RingLocal();
    p.x += engine::Time::DeltaTime() * f;
    SetRingLocal(p);
}
float LateralHoop::GetMovingParameter() const {
    return RingLocal().x;
}
// The rate is a share of bound, so -1 and 1 are the two ends of the track.
void LateralHoop::SetStartPosition(float rate) {
    glm::vec3 p = RingLocal();
    p.x = bound * rate;
    SetRingLocal(p);
}

void VerticalHoop::MoveHoop(float f) {
    glm::vec3 p = RingLocal();
    p.y += engine::Time::DeltaTime() * f;
    SetRingLocal(p);
}
float VerticalHoop::GetMovingParameter() const {
    return RingLocal().y;
}
void VerticalHoop::SetStartPosition(float rate) {
    glm::vec3 p = RingLocal();
    p.y = bound * rate;
    SetRingLocal(p);
}

void WTFHoop::OnCreate() {
    if (hoop) anim = hoop->GetComponent<HoopSwing>();
}

void WTFHoop::OnEnabled() {
    Hoop::OnEnabled();
    if (anim) anim->SetEnabled(true);
}

void WTFHoop::OnDisabled() {
    Hoop::OnDisabled();
    // Stops the swing while the hoop is out of play; OnEnabled starts it again.
    if (anim) anim->SetEnabled(false);
}

}  // namespace skyhoop
