/*
 * Builds child objects that carry a single coloured sprite, with shadows made the same way.
 */
#include "games/floatara/scene/art.h"

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace floatara::art {

// The returned renderer belongs to the new child object; the caller may adjust it but does not own
// it.
engine::SpriteRenderer* AddSprite(engine::Object* parent, const char* name,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec3 at,
                                  int order) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
}

void AddShadow(engine::Object* o, std::shared_ptr<engine::Sprite> sprite) {
    // Sorting order 0 puts the shadow behind obstacles at 1 and the balloon at 10.
    AddSprite(o, "Shadow", std::move(sprite), kShadow, {kShadowOffset.x, kShadowOffset.y, 0.01f},
              order::kShadow);
}

}  // namespace floatara::art
