#pragma once
// Screens find their widgets by fixed child paths; these read a component at a path, or none.

#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace ballvornel {

inline engine::Object* ChildObject(const engine::Object& root, const std::string& path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? &t->object() : nullptr;
}

template <class T>
T* ChildComponent(const engine::Object& root, const std::string& path) {
    engine::Object* child = ChildObject(root, path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace ballvornel
