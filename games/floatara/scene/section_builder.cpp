/*
 * Turns section files into templates and builds a section's objects whenever its template is used.
 * LoadSections parses the files, and RegisterSectionTemplates stores builders that hold on to the
 * parsed data, so no file is read again while building. BuildSection then creates a plain root
 * with the backdrop, obstacles, repeaters and rains beneath it. The root gets no body: the
 * backdrop, blocks and pivots carry their own and move independently of one another. Templates
 * used inside a section are registered before the section itself.
 */
#include "games/floatara/scene/section_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "games/floatara/obstacles/destroyer.h"
#include "games/floatara/obstacles/level9.h"
#include "games/floatara/obstacles/randomizer.h"
#include "games/floatara/obstacles/repeater.h"
#include "games/floatara/obstacles/rope.h"
#include "games/floatara/obstacles/start_values.h"
#include "games/floatara/scene/art.h"

namespace floatara {
namespace {

using engine::Object;

// Taken from the shorter side, so a long thin box keeps modest corners: a 3 by 1 box gets 0.18,
// the same as a 1 by 1 box.
constexpr float kCornerShare = 0.18f;
constexpr float kPinRadius = 0.14f;
// Also the divisor in the pin's gravity in HangFromPivot, so a change here keeps the balance with
// the block.
constexpr float kPinMass = 2;

// Must stay in step with AddCollider, which reads shape and size in the same way; otherwise
// obstacles would collide where nothing is drawn. Circles use size.x as the diameter and ignore
// size.y.
std::shared_ptr<engine::Sprite> ShapeSprite(ObstacleShape shape, glm::vec2 size) {
    switch (shape) {
        case ObstacleShape::Circle:
            return engine::Sprite::Circle(size.x);
        case ObstacleShape::Triangle:
            return engine::Sprite::Triangle(size);
        // Boxes leave the switch for the return below, which also gives the function a result for
        // a value outside the enum.
        case ObstacleShape::Box:
            break;
    }
    return engine::Sprite::RoundedRect(size, std::min(size.x, size.y) * kCornerShare);
}

void AddCollider(Object* o, ObstacleShape shape, glm::vec2 size) {
    switch (shape) {
        case ObstacleShape::Circle:
            o->AddComponent<engine::CircleCollider2D>()->SetRadius(size.x / 2);
            return;
        case ObstacleShape::Triangle:
            // An upright triangle centred on the object, base at the bottom and tip in the middle
            // of the top. A size of 2 by 1 gives (-1, -0.5), (1, -0.5) and (0, 0.5).
            o->AddComponent<engine::PolygonCollider2D>()->SetPoints(
                {{-size.x / 2, -size.y / 2}, {size.x / 2, -size.y / 2}, {0, size.y / 2}});
            return;
        case ObstacleShape::Box:
            // The collider has square corners although the sprite's are rounded, so it reaches
            // slightly past the drawing there.
            o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
            return;
    }
}

// Drag is zero both ways, so a body keeps its speed and spin until gravity, a joint or a hit
// changes them. The body is returned for callers that need to set more.
engine::Body2D* AddBody(Object* o, float gravity, float mass) {
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetGravityScale(gravity);
    body->SetMass(mass);
    body->SetLinearDrag(0);
    body->SetAngularDrag(0);
    return body;
}

// Hands the motion settings to a component and leaves the body untouched. The gravity and mass
// copied here are separate fields from bodyGravity and bodyMass, which BuildObstacle gives to
// AddBody.
void AddStartValues(Object* o, const ObstacleSpec& desc) {
    auto* values = o->AddComponent<StartValues>();
    values->velocity = {desc.velocity.x, desc.velocity.y, 0};
    values->additionalVelocity = desc.additionalVelocity;
    values->angularVelocity = desc.angularVelocity;
    values->additionalAngular = desc.additionalAngular;
    values->gravityScale = desc.gravityScale;
    values->gravityHeight = desc.gravityHeight;
    values->velocityHeight = desc.velocityHeight;
    values->mass = desc.mass;
    values->massHeight = desc.massHeight;
    values->locked = desc.locked;
}

// One obstacle at its local position under parent.
Object* BuildObstacle(Object* parent, const ObstacleSpec& desc) {
    // The parent may be null, as it is for repeated obstacles; the local position then counts from
    // the world's origin.
    Object* o = Object::Create("Obstacle", parent);
    o->SetTag(kEnemyTag);
    o->transform().SetLocalPosition({desc.position.x, desc.position.y, 0});
    o->transform().SetLocalEulerAngles({0, 0, desc.turn});
    auto sprite = ShapeSprite(desc.shape, desc.size);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetColor(art::kObstacle);
    r->SetSortingOrder(art::order::kObstacle);
    // The shadow reuses the obstacle's own sprite, so the two outlines match.
    art::AddShadow(o, sprite);
    AddCollider(o, desc.shape, desc.size);
    AddBody(o, desc.bodyGravity, desc.bodyMass);
    AddStartValues(o, desc);
    o->AddComponent<Destroyer>();
    if (desc.randomizer) o->AddComponent<Randomizer>();
    return o;
}

// The point a swinging block hangs from, with the rope drawn to the block.
void HangFromPivot(Object* parent, Object* block, const ObstacleSpec& desc) {
    // The caller must have checked that desc.pivot is set, and the block must be built already,
    // since the hinge is added to it at the end. The pin hangs under the section root and not
    // under the block, so the two bodies can move apart from each other.
    Object* pivot = Object::Create("Pivot", parent);
    pivot->transform().SetLocalPosition({desc.pivot->x, desc.pivot->y, 0});
    art::AddSprite(pivot, "Pin", engine::Sprite::Circle(2 * kPinRadius), art::kInk, {0, 0, -0.02f},
                   art::order::kObstacle + 1);
    // Points from the pivot to the block. With the pivot at (0, 3) and the block at (0, 1) it is
    // (0, -2), so the rope is 2 long and its middle lies at (0, -1).
    glm::vec2 arm = desc.position - *desc.pivot;
    float length = glm::length(arm);
    // A block placed exactly on its pivot has no direction to draw a rope in, so it gets the hinge
    // alone.
    if (length > 0) {
        engine::SpriteRenderer* rope = art::AddSprite(
            pivot, "Rope", engine::Sprite::Rect({0.08f, length}), art::kObstacle.WithAlpha(0.85f),
            {arm.x / 2, arm.y / 2, 0.01f}, art::order::kObstacle - 1);
        // Finds the turn that lays the rope's upright axis along the arm. An arm of (2, 0) gives
        // atan2(-2, 0), which is -90 degrees, so the upright strip ends up pointing right.
        rope->object().transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-arm.x, arm.y))});
        auto* follow = rope->object().AddComponent<Rope>();
        follow->block = block;
        follow->drawnLength = length;
    }
    // The pin floats: its weight cancels the block's, so the pair falls with the section, and the
    // shield pushes the whole pendulum aside as it pushes anything else. Touching it is harmless.
    engine::Body2D* body = AddBody(pivot, -desc.bodyGravity * desc.bodyMass / kPinMass, kPinMass);
    body->SetFreezeRotation(true);
    pivot->AddComponent<engine::CircleCollider2D>()->SetRadius(kPinRadius);
    // A fresh spec passes on just the block's velocity, so pin and block set off together; the
    // other start values keep their defaults.
    ObstacleSpec fall;
    fall.velocity = desc.velocity;
    fall.locked = true;
    AddStartValues(pivot, fall);
    pivot->AddComponent<Destroyer>();
    auto* hinge = block->AddComponent<engine::HingeJoint2D>();
    hinge->SetConnectedBody(body);
    hinge->SetAnchor(-arm);
}

// Sections measure height from their foot: the backdrop's middle sits at half the height, so it
// covers 0 to height above the root. Without a backdrop there is also no box for the death ray to
// hit.
void BuildBack(Object* root, const SectionTemplate& section) {
    if (!section.hasBack) return;
    Object* back = Object::Create("LevelBack", root);
    back->transform().SetLocalPosition({0, section.height / 2, 2});
    glm::vec2 size{kSectionWidth, section.height};
    auto* r = back->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(
        engine::Sprite::Gradient(size, engine::Color::White(), engine::Color{0.93f, 0.93f, 0.95f, 1}));
    r->SetColor(section.back);
    r->SetSortingOrder(art::order::kSection);
    engine::SpriteRenderer* grad = art::AddSprite(
        back, "Grad",
        engine::Sprite::Gradient(size, engine::Color::White().WithAlpha(0), engine::Color::White()),
        section.grad, {0, 0, -0.01f}, art::order::kSectionGrad);
    // The overlay is built in either case and merely switched off when the section does not use
    // it.
    grad->object().SetActive(section.gradActive);
    engine::Body2D* body = AddBody(back, 0, 1);
    // A kinematic body holds the velocity set below and is not pushed by hits, so the backdrop
    // falls steadily at the speed Level9 defines.
    body->SetType(engine::BodyType2D::Kinematic);
    body->SetVelocity({0, -Level9::kFallSpeed});
    back->AddComponent<Destroyer>();
    // What the death ray finds: the section the balloon was in.
    back->AddComponent<engine::BoxCollider>()->SetSize({kSectionWidth, section.height, 0.5f});
}

// Unlike BuildObstacle, this adds no StartValues and no gravity, so a new square stays put until
// something gives it a velocity or hits it.
Object* BuildSquare() {
    Object* o = Object::Create("Square");
    o->SetTag(kEnemyTag);
    auto sprite = ShapeSprite(ObstacleShape::Box, {1, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetColor(art::kObstacle);
    r->SetSortingOrder(art::order::kObstacle);
    art::AddShadow(o, sprite);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    AddBody(o, 0, 0.5f);
    o->AddComponent<Destroyer>();
    return o;
}

// repeats must hold one template for each repeater, in the same order, because the two lists are
// read with one index.
Object* BuildSection(const SectionTemplate& section, const std::vector<const engine::Template*>& repeats) {
    Object* root = Object::Create("Section");
    BuildBack(root, section);
    for (const ObstacleSpec& desc : section.obstacles) {
        Object* block = BuildObstacle(root, desc);
        // The pivot goes beside the block under the same root, which keeps both positions in
        // section coordinates.
        if (desc.pivot) HangFromPivot(root, block, desc);
    }
    for (size_t i = 0; i < section.repeaters.size(); ++i) {
        const RepeaterSpec& desc = section.repeaters[i];
        Object* o = Object::Create("Repeater", root);
        o->transform().SetLocalPosition({desc.position.x, desc.position.y, 0});
        auto* repeater = o->AddComponent<Repeater>();
        repeater->delay = desc.delay;
        repeater->time = desc.time;
        repeater->count = desc.count;
        repeater->buildVelocity = desc.buildVelocity;
        repeater->templ = repeats[i];
    }
    for (glm::vec2 at : section.rains) {
        Object* o = Object::Create("Level9", root);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        // Looked up while the section is being built, which works because the square was
        // registered before any section.
        o->AddComponent<Level9>()->squareTemplate = engine::Templates::Find(kSquareTemplate);
    }
    return root;
}

}  // namespace

std::vector<std::shared_ptr<SectionTemplate>> LoadSections() {
    // In natural order, so the file names give the template indices.
    std::vector<std::string> files = engine::Resources::List(kSectionFolder);
    std::vector<std::shared_ptr<SectionTemplate>> sections;
    for (const std::string& file : files) {
        std::string path = std::string(kSectionFolder) + "/" + file;
        std::optional<std::string> text = engine::Resources::LoadText(path);
        // An unreadable file is logged and passed over, so the result can be shorter than the file
        // list.
        if (!text) {
            engine::Log::Warning("Section not found: " + path);
            continue;
        }
        sections.push_back(std::make_shared<SectionTemplate>(ParseSection(file, *text)));
    }
    // Having no sections is reported but does not stop the program; the caller receives an empty
    // list.
    if (sections.empty()) engine::Log::Error("No sections under " + std::string(kSectionFolder));
    return sections;
}

// Returns one entry per section in the order given, pairing the parsed data with its template.
std::vector<SectionLevel> RegisterSectionTemplates(
    const std::vector<std::shared_ptr<SectionTemplate>>& sections) {
    engine::Templates::Register(kSquareTemplate, BuildSquare);
    std::vector<SectionLevel> levels;
    for (size_t i = 0; i < sections.size(); ++i) {
        // This shared pointer is copied into the builder below and keeps the section's data alive
        // after the caller's list is gone.
        std::shared_ptr<SectionTemplate> section = sections[i];
        std::string path = std::string(kSectionFolder) + "/" + std::to_string(i);
        std::vector<const engine::Template*> repeats;
        for (size_t k = 0; k < section->repeaters.size(); ++k) {
            // The builder gets its own copy of the obstacle, so it does not depend on the
            // section's list of repeaters.
            ObstacleSpec copy = section->repeaters[k].obstacle;
            // The address of the registered template is kept, so registered templates must stay
            // where they are in memory. For section 3, the first repeater's name ends in
            // "/3/repeat0".
            repeats.push_back(&engine::Templates::Register(path + "/repeat" + std::to_string(k), [copy] {
                Object* o = BuildObstacle(nullptr, copy);
                return o;
            }));
        }
        // Captures the finished list of repeat templates by value, so it has to come after the
        // loop above.
        const engine::Template& built =
            engine::Templates::Register(path, [section, repeats] { return BuildSection(*section, repeats); });
        levels.push_back({section, &built});
    }
    return levels;
}

}  // namespace floatara
