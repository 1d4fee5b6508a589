/*
 * Registers factories for the balls and effects of play, so that each request for a template
 * builds a fresh object. The four balls differ only in name and share one mesh and one rolling
 * sound. The three particle effects start from Burst, which sets up a single puff, and then
 * override what differs; Burst must run first because it writes the defaults.
 */
#include "games/ballvornel/content/play_templates.h"

#include <string>

#include "engine/audio/clip_synth.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/resources/templates.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/data/constant.h"
#include "games/ballvornel/gems/crystal.h"
#include "games/ballvornel/gems/goal.h"
#include "games/ballvornel/gems/goal_light.h"

namespace ballvornel {

std::shared_ptr<engine::AudioClip> RollingClip() {
    // Synthesised once on the first call, then shared by all balls.
    static auto clip = engine::ClipSynth()
                           .Seed(7)
                           .Noise(1.0f, 320, engine::Envelope{0.0f, 0.0f, 1.0f, 0.0f}, 0.6f)
                           .Build("ballvornel_rolling", 0.35f);
    return clip;
}

namespace {

engine::Object* BuildBall(int number) {
    // The mesh gets twice the radius, 0.7, and the collider below gets 0.35. Both come from
    // kBallRadius, so the look and the contact surface change together.
    static auto mesh = std::make_shared<engine::Mesh>(engine::Mesh::Sphere(2 * kBallRadius, 20));
    engine::Object* ball = engine::Object::Create("PlayerBody" + std::to_string(number));
    ball->SetTag(kPlayerTag);
    ball->transform().SetPosition(Constant::INIT_PLAYER_POS);
    auto* body = ball->AddComponent<engine::Body>();
    body->SetMass(1);
    // Sweeps the ball along its path in each step, so that at speed it doesn't pass through a thin
    // surface between two positions.
    body->SetContinuousCollision(true);
    body->SetAngularDrag(0.3f);
    auto* collider = ball->AddComponent<engine::SphereCollider>();
    collider->SetRadius(kBallRadius);
    collider->SetMaterial({0.6f, 0.0f});
    ball->AddComponent<PlayerControl>()->SetRollingClip(RollingClip());
    // The visible sphere is a child, apart from the body and collider on the root. Its renderer
    // gets no material here.
    engine::Object* look = engine::Object::Create("Mesh", ball);
    look->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    look->AddComponent<engine::MeshRenderer>();
    return ball;
}

engine::ParticleSystem* Burst(engine::Object* o, int count, float speed, float lifetime, engine::Color color,
                              float gravity) {
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    auto& main = ps->Main();
    main.looping = false;
    main.duration = lifetime;
    // Lifetimes vary so the puff thins out gradually: 1.4 seconds gives 0.84 to 1.4. The duration
    // above equals the longest of them.
    main.startLifetime = engine::MinMaxCurve::Between(lifetime * 0.6f, lifetime);
    main.startSpeed = engine::MinMaxCurve::Between(speed * 0.5f, speed);
    main.startSize = engine::MinMaxCurve::Between(0.12f, 0.28f);
    main.startColor = color;
    main.gravityModifier = gravity;
    // Particles already thrown stay on their own course if the object moves.
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    // Creating the object shows nothing yet; whoever spawns it has to start the system.
    main.playOnEnable = false;
    // No steady stream: all particles come from the one burst at time 0.
    ps->Emission().rateOverTime = 0;
    ps->Emission().bursts = {engine::ParticleBurst(0, count)};
    ps->Shape().type = engine::ParticleShapeType::Sphere;
    ps->Shape().radius = 0.2f;
    ps->SetSprite(engine::Sprite::Circle(1.0f));
    return ps;
}

engine::Object* BuildGoalParticle() {
    engine::Object* o = engine::Object::Create("GoalParticle");
    auto* ps = Burst(o, 60, 14, 1.4f, engine::Color(1, 1, 1, 1), 1.5f);
    // Replaces the plain white given to Burst with a random pick between two colours.
    ps->Main().startColor =
        engine::MinMaxGradient::Between(engine::Color::FromHex(0xFFD23F), engine::Color::FromHex(0xFF5A8A));
    // Only the form changes from sphere to cone; the radius of 0.2 set by Burst stays.
    ps->Shape().type = engine::ParticleShapeType::Cone;
    ps->Shape().angle = 35;
    return o;
}

engine::Object* BuildCrystalParticle() {
    engine::Object* o = engine::Object::Create("CrystalParticle");
    Burst(o, 24, 6, 0.6f, engine::Color(1, 1, 1, 1), 0.2f);
    // Of the three bursts only this one carries ParticleDestroy.
    o->AddComponent<ParticleDestroy>();
    return o;
}

engine::Object* BuildResultParticle() {
    engine::Object* o = engine::Object::Create("ResultParticle");
    auto* ps = Burst(o, 40, 9, 1.2f, engine::Color::FromHex(0xFFFFFF), 0.8f);
    ps->Main().startColor =
        engine::MinMaxGradient::Between(engine::Color::FromHex(0x7DF9FF), engine::Color::FromHex(0xFFE066));
    return o;
}

engine::Object* BuildGoalLight() {
    engine::Object* o = engine::Object::Create("GoalLight");
    o->AddComponent<GoalLight>();
    return o;
}

}  // namespace

void RegisterPlayTemplates() {
    // k is captured by value, so each path keeps building its own number.
    for (int k = 1; k <= 4; ++k)
        engine::Templates::Register("Player/PlayerBody" + std::to_string(k), [k] { return BuildBall(k); });
    engine::Templates::Register("FX/GoalParticle", BuildGoalParticle);
    engine::Templates::Register(Crystal::kParticlePath, BuildCrystalParticle);
    engine::Templates::Register("FX/ResultParticle", BuildResultParticle);
    engine::Templates::Register("FX/GoalLight", BuildGoalLight);
}

}  // namespace ballvornel
