/*
 * Assembles the hoops and burst effects in code and registers a builder function for each under
 * its template name. The hoop builders go through BuildHoopParts, which creates the ring,
 * colliders, net and sparkles and writes pointers to them into the hoop component. They differ in
 * what carries the ring: the root itself, or a slider child that can move while the root and its
 * side trigger stay put. The effects are simpler, one or two particle bursts plus the component
 * that goes with them.
 */
#include "games/skyhoop/scene/templates.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "games/skyhoop/course/hoop_kinds.h"
#include "games/skyhoop/effects/effects.h"
#include "games/skyhoop/scene/art.h"

namespace skyhoop::templates {
namespace {

using engine::Object;

// The ring's opening, its rim radius and the height of the side trigger.
constexpr float kRingWidth = 2.4f;
// Used for the two ring sprites, not for a collider: physically the ring is two rim circles with a
// trigger between them.
constexpr float kRingHeight = 0.7f;
constexpr float kRimRadius = 0.14f;
constexpr float kSideTriggerHeight = 60;

Object* Child(Object* parent, const std::string& name, glm::vec3 at = {0, 0, 0}) {
    Object* o = Object::Create(name, parent);
    o->transform().SetLocalPosition(at);
    return o;
}

// The tag goes on the object, not on the collider, which is why the rims, the pass trigger and the
// side trigger each need an object of their own.
template <class C>
C* Collider(Object* o, const std::string& tag, bool trigger) {
    o->SetTag(tag);
    auto* c = o->AddComponent<C>();
    c->SetTrigger(trigger);
    return c;
}

// Ring, rims, pass trigger, net and swish sparkles under `ringParent`; the side trigger under the root.
template <class T>
T* BuildHoopParts(Object* root, Object* ringParent) {
    // The component comes first because the steps below store the parts they create in its fields.
    auto* hoop = root->AddComponent<T>();
    Object* ring = Child(ringParent, "Ring");
    hoop->hoop = ring;
    // The back half starts as a unit ring and is stretched to 2.4 by 0.7 afterwards, while the
    // front is generated at that size and needs no scale.
    hoop->back = art::AddShaded(ring, "Back", engine::Sprite::Ring(1, 0.16f), art::kRingBack, {0, 0, 0},
                                art::order::kRingBack, "Dissolve");
    hoop->back->transform().SetLocalScale({kRingWidth, kRingHeight, 1});
    hoop->front = art::AddShaded(ring, "Front", art::HalfRing(kRingWidth, kRingHeight, 0.16f), art::kAccent,
                                 {0, 0, 0}, art::order::kRingFront, "Dissolve");
    for (float side : {-1.0f, 1.0f}) {
        // The rims sit at x = -1.15 and 1.15, which is 2.4 / 2 - 0.05, in line with the top
        // corners of the net.
        Object* rim = Child(ring, side < 0 ? "RimLeft" : "RimRight", {side * (kRingWidth / 2 - 0.05f), 0, 0});
        Collider<engine::CircleCollider2D>(rim, "Hoop", false)->SetRadius(kRimRadius);
        hoop->colliders.push_back(rim->GetComponent<engine::Collider2D>());
        hoop->rims.emplace_back(rim);
    }
    Object* point = Child(ring, "Point");
    hoop->point = Collider<engine::BoxCollider2D>(point, "Point", true);
    // The width is 2.4 - 4 * 0.14 = 1.84, so the trigger reaches 0.92 to each side. The rims'
    // inner edges are at 1.15 - 0.14 = 1.01, which leaves 0.09 between trigger and rim.
    hoop->point->SetSize({kRingWidth - 4 * kRimRadius, 0.2f});
    hoop->colliders.push_back(point->GetComponent<engine::Collider2D>());

    Object* net = Child(ring, "Net", {0, -0.05f, 0});
    hoop->net = net;
    hoop->netSprite = art::AddSprite(
        net, "Mesh", engine::Sprite::Polygon({{-1.15f, 0}, {1.15f, 0}, {0.6f, -2.2f}, {-0.6f, -2.2f}}),
        art::kNet, {0, 0, 0}, art::order::kNet);
    hoop->netAlpha = art::kNet.a;
    hoop->KeepOpening();
    Object* sparkle = Child(net, "Swish");
    auto* particles = art::AddBurst(sparkle, {engine::Color::White(), 18, 5, 0.22f, 0.45f, 0});
    // The sparkles must wait for an explicit play; otherwise they would burst as soon as the hoop
    // is enabled.
    particles->Main().playOnEnable = false;
    hoop->swishParticles = particles;

    // Hung under the root, so a sliding or swinging ring does not drag it along. Centred on the
    // root's height, it reaches 30 units up and 30 down.
    Object* side = Child(root, "SideTrigger", {HoopParts::kTriggerDistance, 0, 0});
    Collider<engine::BoxCollider2D>(side, "Fail", true)->SetSize({0.3f, kSideTriggerHeight});
    hoop->trigger = side;
    hoop->colliders.push_back(side->GetComponent<engine::Collider2D>());
    return hoop;
}

template <class T>
Object* BuildFixedHoop(const char* name) {
    Object* root = Object::Create(name);
    BuildHoopParts<T>(root, root);
    return root;
}

template <class T>
Object* BuildSlidingHoop(const char* name) {
    Object* root = Object::Create(name);
    Object* slider = Child(root, "Slider");
    // The ring hangs under the slider, but the component and the side trigger belong to the root,
    // so moving the slider shifts the hoop alone.
    T* hoop = BuildHoopParts<T>(root, slider);
    hoop->slider = slider;
    hoop->line = art::AddSprite(slider, "Line", engine::Sprite::RoundedRect({0.12f, 1}, 0.06f), art::kTrack,
                                {0, 0, 0}, art::order::kTrack);
    return root;
}

Object* BuildSwingingHoop() {
    Object* root = BuildFixedHoop<WTFHoop>(WTFHoop::kTemplate);
    auto* hoop = root->GetComponent<WTFHoop>();
    // The swing goes on the ring object, which BuildHoopParts has already stored in the component.
    // On the root it would carry the side trigger with it.
    hoop->hoop->AddComponent<HoopSwing>();
    return root;
}

template <class T>
Object* BuildShot(const char* name, const art::Burst& burst) {
    // The burst is added before the T component, so the particles are already in place when T is
    // created.
    Object* o = Object::Create(name);
    art::AddBurst(o, burst);
    o->AddComponent<T>();
    return o;
}

Object* BuildBigExplosion() {
    Object* o = Object::Create(BigExplosion::kTemplate);
    art::AddBurst(o, {art::kFire, 34, 9, 0.42f, 0.6f, 0});
    Object* smoke = Child(o, "Smoke");
    art::AddBurst(smoke, {engine::Color{0.35f, 0.35f, 0.4f, 0.6f}, 14, 2.5f, 0.8f, 0.9f, -0.1f});
    o->AddComponent<BigExplosion>();
    return o;
}

}  // namespace

void RegisterTemplates() {
    // The same constant serves as registry key and object name, so the two cannot drift apart. The
    // lambdas exist because these builders take arguments, whereas the last hoop and the big
    // explosion have builders without any.
    engine::Templates::Register(StaticHoop::kTemplate,
                                [] { return BuildFixedHoop<StaticHoop>(StaticHoop::kTemplate); });
    engine::Templates::Register(LateralHoop::kTemplate,
                                [] { return BuildSlidingHoop<LateralHoop>(LateralHoop::kTemplate); });
    engine::Templates::Register(VerticalHoop::kTemplate,
                                [] { return BuildSlidingHoop<VerticalHoop>(VerticalHoop::kTemplate); });
    engine::Templates::Register(WTFHoop::kTemplate, BuildSwingingHoop);
    engine::Templates::Register(SmokePuff::kTemplate, [] {
        return BuildShot<SmokePuff>(SmokePuff::kTemplate,
                                    {engine::Color{0.95f, 0.95f, 1, 0.7f}, 12, 2, 0.6f, 0.7f, 0});
    });
    engine::Templates::Register(Explosion::kTemplate, [] {
        return BuildShot<Explosion>(Explosion::kTemplate, {art::kAccent, 22, 6, 0.3f, 0.5f, 0.2f});
    });
    engine::Templates::Register(BigExplosion::kTemplate, BuildBigExplosion);
}

}  // namespace skyhoop::templates
