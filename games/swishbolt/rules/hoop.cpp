/*
 * Drives the look and physics of one reusable basket through optional references, skipping parts
 * that are absent. During play a hoop can burn, flash a swish wave, lose its rim collider or be
 * frozen; these changes stay until ResetHoop puts the basket back to its resting state. Tweens on
 * a part are killed before that part is set directly, because a running one would overwrite the
 * new value.
 */
#include "games/swishbolt/rules/hoop.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/render/cloth/cloth.h"
#include "engine/render/cloth/cloth_sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/effects/sparks.h"

namespace swishbolt {
namespace {

constexpr glm::vec3 kBodyRest{-0.1f, 0.0f, 0.0f};
constexpr float kWaveSeconds = 0.5f;
constexpr float kWaveScale = 4.0f;
constexpr float kWaveAlpha = 0.5f;

void SetMaterial(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Material>& material) {
    if (renderer && material) renderer->SetSharedMaterial(material);
}

}  // namespace

void Hoop::OnCreate() {
    // Cleared first so that a repeated call cannot list a collider twice. EnableColliders works
    // from this list, so colliders added later are not switched by it.
    colliders_.clear();
    for (engine::Collider2D* c : object().GetComponentsInChildren<engine::Collider2D>(true))
        colliders_.emplace_back(c);
}

void Hoop::OnStart() {
    // A fresh hoop waits hidden, unless a mode took it before its first frame.
    if (!isHoopActive_) object().SetActive(false);
}

// With normal set, each renderer takes back the colour at its own index; those beyond the end of
// normalColors get the passed colour. With five renderers and three colours, indices 3 and 4 use
// the fallback.
void Hoop::Tint(const engine::Color& color, bool normal) {
    auto& renderers = references.spriteRenderers;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        engine::SpriteRenderer* r = renderers[i].get();
        if (!r) continue;
        engine::Tweens::Kill(r);
        bool known = i < references.normalColors.size();
        r->SetColor(normal && known ? references.normalColors[i] : color);
    }
}

// Undoes Burn, the swish wave, DisableBorderCollider and DisableJointPhysics. It does not touch
// the enabled flags set by EnableColliders or the active flag, which stay with the caller.
void Hoop::ResetHoop() {
    if (engine::Object* body = references.hoop.get()) {
        engine::Transform& t = body->transform();
        // Only the size is reset, not the facing: an x scale of -0.4 becomes -1, so a mirrored
        // hoop stays mirrored.
        float sign = t.LocalScale().x < 0 ? -1.0f : 1.0f;
        t.SetLocalScale({sign, 1, 1});
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        t.SetLocalPosition(kBodyRest);
    }
    Tint(engine::Color::White(), true);
    // Comes after Tint so that the panel's grey wins even if this renderer is also in the tinted
    // list.
    if (engine::Object* side = references.panelSide.get())
        if (auto* r = side->GetComponent<engine::SpriteRenderer>()) r->SetColor(kPanelSideColor);
    if (Sparks* burn = references.burnParticles.get()) burn->Stop();
    if (engine::Object* wave = references.waveContainer.get()) wave->SetActive(false);
    SetMaterial(references.netRenderer.get(), references.normalMaterial);
    if (engine::Object* border = references.hoopBorderCollider.get()) border->SetActive(true);
    if (engine::HingeJoint2D* joint = references.hoopJoint.get()) joint->SetEnabled(true);
    if (engine::Body2D* body = references.hoopRigid2d.get()) {
        // The body is made dynamic again before its motion is zeroed, so the next use starts from
        // rest.
        body->SetType(engine::BodyType2D::Dynamic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void Hoop::SetHoopCollider(engine::ClothSphereCollider* sphereCollider) {
    engine::Cloth* net = references.hoopNet.get();
    if (!net) return;
    // Replaces the whole list, so the net reacts to one sphere at a time. The null second entry
    // means the pair has no partner sphere.
    net->SetSphereColliders({{sphereCollider, nullptr}});
    net->SetEnabled(false);
    net->SetEnabled(true);
}

void Hoop::RemoveHoopCollider() {
    if (engine::Cloth* net = references.hoopNet.get()) net->SetSphereColliders({});
}

void Hoop::DisableBorderCollider() {
    if (engine::Object* border = references.hoopBorderCollider.get()) border->SetActive(false);
}

// Leaves the body kinematic, so gravity and contacts no longer move it and code can place it
// freely. ResetHoop reverses both steps.
void Hoop::DisableJointPhysics() {
    if (engine::HingeJoint2D* joint = references.hoopJoint.get()) joint->SetEnabled(false);
    if (engine::Body2D* body = references.hoopRigid2d.get()) body->SetType(engine::BodyType2D::Kinematic);
}

void Hoop::EnableColliders(bool state) {
    for (auto& c : colliders_)
        if (engine::Collider2D* collider = c.get()) collider->SetEnabled(state);
}

void Hoop::Burn() {
    Tint(engine::Color::Black(), false);
    if (Sparks* burn = references.burnParticles.get()) burn->Play();
    SetMaterial(references.netRenderer.get(), references.burnMaterial);
}

// Stops only the particles. The black tint and the burnt net from Burn remain until ResetHoop.
void Hoop::StopBurn() {
    if (Sparks* burn = references.burnParticles.get()) burn->Stop();
}

void Hoop::SoftBurn() {
    if (Sparks* burn = references.burnParticles.get()) burn->Play();
}

void Hoop::Swish() {
    if (Sparks* swish = references.swishParticles.get()) swish->Play();
    if (engine::SpriteRenderer* wave = references.waveSprite.get()) {
        engine::Tweens::Kill(wave);
        wave->SetColor({1, 1, 1, kWaveAlpha});
        // Fades the wave from alpha 0.5 to 0 in half a second. The callbacks hold a bare pointer,
        // so the tween is linked to the renderer to end with it.
        engine::Tweens::To<float>([wave] { return wave->GetColor().a; },
                                  [wave](const float& a) { wave->SetColor(wave->GetColor().WithAlpha(a)); },
                                  0.0f, kWaveSeconds)
            .SetTarget(wave)
            .SetLink(*wave);
    }
    if (engine::Object* container = references.waveContainer.get()) {
        container->SetActive(true);
        engine::Transform& t = container->transform();
        // A second swish within half a second restarts the wave at scale 1 instead of competing
        // with the first growth towards 4.
        engine::Tweens::Kill(&t);
        t.SetLocalScale(glm::vec3(1.0f));
        engine::TransformTweens::Scale(t, kWaveScale, kWaveSeconds).SetEase(engine::Ease::OutCubic);
    }
}

void Hoop::SetColor(const ColorParameters& parameters) {
    currentParameters_ = parameters;
    if (auto* r = references.hoopBackRenderer.get()) r->SetSprite(parameters.hoopBack);
    if (auto* r = references.hoopFrontRenderer.get()) r->SetSprite(parameters.hoopFront);
    if (auto* r = references.supportRenderer.get()) r->SetSprite(parameters.support);
}

// Picks one random height for the side piece and moves the upper piece to match. A size of 3 with
// an upper piece scaled 0.25 in y puts that piece at y = 2.75. If either piece is missing, nothing
// changes and no random number is drawn.
void Hoop::SetPanelSize(float minSize, float maxSize) {
    engine::Object* side = references.panelSide.get();
    engine::Object* up = references.panelUp.get();
    if (!side || !up) return;
    float size = engine::Random::Range(minSize, maxSize);
    glm::vec3 s = side->transform().LocalScale();
    side->transform().SetLocalScale({s.x, size, s.z});
    engine::Transform& u = up->transform();
    u.SetLocalPosition({0, size - u.LocalScale().y, u.LocalPosition().z});
}

void Hoop::DisableSkinnedMeshRenderer() {
    engine::Cloth* net = references.hoopNet.get();
    // A hoop without a cloth net is left alone, even if it has a net renderer.
    if (!net) return;
    if (engine::MeshRenderer* r = references.netRenderer.get()) r->SetEnabled(false);
    net->ClearTransformMotion();
}

}  // namespace swishbolt
