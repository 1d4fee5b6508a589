/*
 * Builds scene visuals in code: sprite objects, polygon shapes and particle systems. AddShaded
 * extends AddSprite with a material of its own, and both particle builders share the SoftDot
 * sprite and the FadeOut gradient. The returned raw pointers refer to components attached to
 * engine objects.
 */
#include "games/skyhoop/scene/art.h"

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace skyhoop::art {

engine::SpriteRenderer* AddSprite(engine::Object* parent, const std::string& name,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec3 at,
                                  int order, glm::vec2 scale) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale({scale.x, scale.y, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
}

engine::SpriteRenderer* AddShaded(engine::Object* parent, const std::string& name,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec3 at,
                                  int order, const char* shader) {
    engine::SpriteRenderer* r = AddSprite(parent, name, std::move(sprite), color, at, order);
    auto m = engine::Material::Create(shader, name);
    // The transparent queue is set explicitly on the new material.
    m->SetRenderQueue(static_cast<int>(engine::RenderQueue::Transparent));
    r->SetSharedMaterial(m);
    return r;
}

// Angles from 180 to 360 degrees trace the lower half of an ellipse. The outer arc runs left to
// right and the inner one back, giving a single outline of 50 points that does not cross itself.
std::shared_ptr<engine::Sprite> HalfRing(float width, float height, float band) {
    constexpr int kSteps = 24;
    std::vector<glm::vec2> points;
    float a = width / 2, b = height / 2;
    for (int i = 0; i <= kSteps; ++i) {
        float t = engine::kDeg2Rad * (180.0f + 180.0f * static_cast<float>(i) / kSteps);
        points.push_back({a * std::cos(t), b * std::sin(t)});
    }
    for (int i = kSteps; i >= 0; --i) {
        float t = engine::kDeg2Rad * (180.0f + 180.0f * static_cast<float>(i) / kSteps);
        // The band is thinner at the bottom than at the ends: width 2, height 1 and band 0.2 put
        // the ends at x -1 and -0.8, but the lowest points at y -0.5 and -0.38. Band must stay
        // below width / 2 and height / 1.2, or the inner arc flips over.
        points.push_back({(a - band) * std::cos(t), (b - band * 0.6f) * std::sin(t)});
    }
    return engine::Sprite::Polygon(std::move(points));
}

std::shared_ptr<engine::Sprite> SoftDot() {
    // Built on the first call and shared afterwards, so changing the returned sprite changes it
    // for every user.
    static std::shared_ptr<engine::Sprite> dot = [] {
        auto s = engine::Sprite::Circle(1);
        s->SetSoftness(0.3f);
        return s;
    }();
    return dot;
}

namespace {

engine::MinMaxGradient FadeOut() {
    // Only alpha differs between the two ends.
    return engine::MinMaxGradient::FromGradient(
        engine::Gradient::FromTo(engine::Color::White(), engine::Color::White().WithAlpha(0)));
}

}  // namespace

engine::ParticleSystem* AddBurst(engine::Object* object, const Burst& burst) {
    auto* p = object->AddComponent<engine::ParticleSystem>();
    engine::ParticleMain& m = p->Main();
    m.looping = false;
    m.duration = 0.1f;
    m.startLifetime = burst.lifetime;
    m.startSpeed = burst.speed;
    m.startSize = burst.size;
    m.startColor = burst.color;
    m.gravityModifier = burst.gravity;
    m.simulationSpace = engine::ParticleSimulationSpace::World;
    // With no steady rate, all particles come from the single burst at time 0.
    p->Emission().rateOverTime = 0;
    p->Emission().bursts = {{0, burst.count}};
    p->ColorOverLifetime().enabled = true;
    p->ColorOverLifetime().color = FadeOut();
    p->SetSprite(SoftDot());
    p->SetSortingOrder(order::kEffects);
    return p;
}

engine::ParticleSystem* AddTrail(engine::Object* object, engine::Color color, float rate, float size,
                                 float lifetime, bool playOnEnable) {
    auto* p = object->AddComponent<engine::ParticleSystem>();
    engine::ParticleMain& m = p->Main();
    m.looping = true;
    m.duration = 1;
    m.startLifetime = lifetime;
    m.startSpeed = 0.4f;
    m.startSize = size;
    m.startColor = color;
    m.playOnEnable = playOnEnable;
    // World space leaves emitted particles where they were born while the object moves on, which
    // is what draws the trail. A rate of 20 with a lifetime of 0.5 keeps about 10 of them alive.
    m.simulationSpace = engine::ParticleSimulationSpace::World;
    p->Emission().rateOverTime = rate;
    p->ColorOverLifetime().enabled = true;
    p->ColorOverLifetime().color = FadeOut();
    p->SetSprite(SoftDot());
    // One order below the ball, so the trail is drawn behind it.
    p->SetSortingOrder(order::kBall - 1);
    return p;
}

}  // namespace skyhoop::art
