#pragma once
// Object-tree chores: instantiate a template under an object with a reset pose, re-parent with a
// reset position, destroy the children now.

#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/type_name.h"
#include "engine/resources/templates.h"

namespace helper::Extensions {

// Puts go under parent (keeping its world rotation), then local scale (1, 1, 1) and position 0.
void SetParentAndResetPosition(engine::Object* go, engine::Transform* parent);
void SetParentAndResetPosition(engine::Object* go, engine::Object* parent);
// Destroys every child of go at once (not at the frame's end), the last child first.
void DestroyChildren(engine::Object* go);

namespace detail {
// Puts the new copy under go with scale 1, position 0 and no rotation; none (logged) when the copy
// failed.
engine::Object* PlaceContent(engine::Object* go, engine::Object* copy);
void ReportMissingContent(const std::string& type);
}  // namespace detail

// Instantiates the template (or copies a live object) under go with scale 1, position 0 and no
// rotation, and returns its T; none, logged, when the copy has no T.
template <class T, class Model>
T* AddContentElement(engine::Object* go, const Model& templateObject) {
    engine::Object* copy = detail::PlaceContent(go, engine::Instantiate(templateObject));
    T* element = copy ? copy->GetComponent<T>() : nullptr;
    if (copy && !element) detail::ReportMissingContent(engine::TypeNameOf(typeid(T)));
    return element;
}

}  // namespace helper::Extensions
