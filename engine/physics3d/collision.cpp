/*
 * Forwards to the other collider's object, transform and tag; collider must be non-null and still
 * alive when these are called.
 */
#include "engine/physics3d/collision.h"

#include "engine/core/object.h"
#include "engine/physics3d/collider.h"

namespace engine {

Object& Collision::object() const {
    return collider->object();
}
Transform& Collision::transform() const {
    return collider->transform();
}
const std::string& Collision::Tag() const {
    return collider->object().Tag();
}

}  // namespace engine
