/*
 * Creates child objects and fits them with a sprite renderer or sparks, with Child as the common
 * first step. AddSprite and AddSparks pass no layer, so what they make takes its parent's physics
 * layer.
 */
#include "games/swishbolt/scene/build_helpers.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "games/swishbolt/effects/sparks.h"

namespace swishbolt {

engine::Object* Child(engine::Object* parent, const std::string& name, glm::vec3 localPosition, int layer) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().SetLocalPosition(localPosition);
    // Layer 0 means "not given": under a parent on layer 9 the child gets 9, and 0 cannot be
    // forced from here. The layer is copied once, so later changes to the parent's are not
    // followed by this code.
    o->SetLayer(layer ? layer : (parent ? parent->Layer() : 0));
    return o;
}

engine::SpriteRenderer* AddSprite(engine::Object* parent, const std::string& name,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec3 at,
                                  int order, glm::vec2 scale, float rotation) {
    engine::Object* o = Child(parent, name, at);
    o->transform().SetLocalScale({scale.x, scale.y, 1});
    if (rotation != 0) o->transform().SetLocalEulerAngles({0, 0, rotation});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
}

Sparks* AddSparks(engine::Object* parent, const std::string& name, glm::vec3 at, int order) {
    engine::Object* o = Child(parent, name, at);
    auto* s = o->AddComponent<Sparks>();
    s->SetSortingOrder(order);
    return s;
}

}  // namespace swishbolt
