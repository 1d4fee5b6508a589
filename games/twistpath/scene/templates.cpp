/*
 * Builds the objects that the pools copy and registers each builder under its name. A pool finds
 * its template by that name, so RegisterTemplates must run before any pool is configured. Meshes,
 * materials and the confetti sprite are function-local statics, made on the first build and shared
 * from then on; a change to a shared one shows on everything that uses it.
 */
#include "games/twistpath/scene/templates.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/physics3d/spring_joint.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/twistpath/play/maze_part.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/rules/ball_rules.h"
#include "games/twistpath/screens/finish_animation.h"
#include "games/twistpath/screens/score_increment.h"

namespace twistpath::templates {

namespace {

using engine::Object;

// Takes the pointers by value: the callers' statics are copied into the parameters, and only those
// copies are moved on.
void AddMesh(Object* o, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

Object* BuildBall() {
    // The mesh is sized by diameter, 2 * 0.5 = 1, while the collider below takes the radius; both
    // come from kRadius so that they stay the same size.
    static auto mesh = std::make_shared<engine::Mesh>(engine::Mesh::Sphere(2 * BallTuning::kRadius, 14));
    static auto material = engine::Material::Create("Lit", "TwistpathBall");
    Object* o = Object::Create("Ball");
    // Made at the scale of the big mazes' balls: spawning them then changes no collision shape, which
    // would cost the physics a sweep of every contact pair per ball.
    o->transform().SetLocalScale(
        glm::vec3(BallRules::BallScale(BallRules::BlobSide(BallRules::kMaxSpawned))));
    AddMesh(o, mesh, material);
    auto* collider = o->AddComponent<engine::SphereCollider>();
    collider->SetRadius(BallTuning::kRadius);
    collider->SetMaterial({BallTuning::kFriction, BallTuning::kBounciness});
    auto* body = o->AddComponent<engine::Body>();
    body->SetMass(BallTuning::kMass);
    body->SetDrag(BallTuning::kDrag);
    body->SetAngularDrag(BallTuning::kAngularDrag);
    auto* joint = o->AddComponent<engine::SpringJoint>();
    joint->SetSpring(BallTuning::kSpring);
    joint->SetDamper(BallTuning::kDamper);
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetMinDistance(0);
    // Up to 0.75 the link is slack, then the spring pulls. At the break distance of 1.25 it is
    // stretched by 0.5, which at a spring of 300 is a pull of about 150.
    joint->SetMaxDistance(BallTuning::kMaxDistance);
    joint->SetBreakDistance(BallTuning::kBreakDistance);
    // Linked balls still collide with each other, so a slack link cannot let them sink into one
    // another.
    joint->SetEnableCollision(true);
    // Added last, when the collider, body and joint are already on the object.
    o->AddComponent<TwistpathBall>();
    return o;
}

Object* BuildMazePart() {
    static auto mesh = std::make_shared<engine::Mesh>(engine::Mesh::Cube(1));
    static auto material = engine::Material::Create("Lit", "TwistpathWall");
    Object* o = Object::Create("MazePart");
    AddMesh(o, mesh, material);
    // The same unit cube as the mesh, so one scale on the object sizes the visible wall and its
    // collider alike.
    o->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    o->AddComponent<MazePart>();
    return o;
}

Object* BuildScoreLabel() {
    Object* o = Object::Create("ScoreIncrement");
    auto* rect = o->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta({400, 90});
    auto* text = o->AddComponent<engine::ui::Text>();
    text->SetFontSize(64);
    text->SetFontStyle(engine::ui::FontStyle::Bold);
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    // The labels float over the maze, where the player drags, so they must not catch the touch.
    text->SetRaycastTarget(false);
    o->AddComponent<ScoreIncrementOutput>();
    return o;
}

Object* BuildConfetti() {
    // Close to the proportions of the 34 by 18 rect below, so the rounded corners are hardly
    // distorted.
    static auto sprite = engine::Sprite::RoundedRect({1, 0.55f}, 0.12f);
    Object* o = Object::Create("Confetti");
    auto* rect = o->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta({34, 18});
    auto* image = o->AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    o->AddComponent<FinishAnimationPart>();
    return o;
}

}  // namespace

void RegisterTemplates() {
    engine::Templates::Register(kBall, BuildBall);
    engine::Templates::Register(kMazePart, BuildMazePart);
    engine::Templates::Register(kScoreLabel, BuildScoreLabel);
    engine::Templates::Register(kConfetti, BuildConfetti);
}

}  // namespace twistpath::templates
