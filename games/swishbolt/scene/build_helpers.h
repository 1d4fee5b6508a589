/*
 * Declares functions that create a named object under a parent and return the object or the
 * component added to it, for further setup.
 */
#pragma once
// Small helpers for the scene and template builders.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace swishbolt {

class Sparks;

// A layer of 0 takes the parent's layer, or stays 0 when there is no parent.
engine::Object* Child(engine::Object* parent, const std::string& name,
                      glm::vec3 localPosition = glm::vec3(0.0f), int layer = 0);
engine::SpriteRenderer* AddSprite(engine::Object* parent, const std::string& name,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec3 at,
                                  int order, glm::vec2 scale = {1, 1}, float rotation = 0);
Sparks* AddSparks(engine::Object* parent, const std::string& name, glm::vec3 at, int order);

}  // namespace swishbolt
