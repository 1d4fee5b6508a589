/*
 * Shortcuts through the other collider, which must be set.
 */
#include "engine/physics2d/collision2d.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

Object& Collision2D::OtherObject() const {
    return other->object();
}

const std::string& Collision2D::OtherTag() const {
    return other->object().Tag();
}

// Null for a static collider, and for one that has already left the world.
Body2D* Collision2D::OtherBody() const {
    return other->AttachedBody();
}

}  // namespace engine
