#pragma once
// The object behind a handle to an object or to one of its components, and showing or hiding it.
// A handle that reads none gives no object and is left alone, so a screen can switch parts that a
// scene change has already taken.

#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

template <class T>
Object* ObjectOf(const Ref<T>& ref) {
    T* t = ref.get();
    if (!t) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
        return t;
    else
        return &t->object();
}

template <class T>
void SetActive(const Ref<T>& ref, bool active) {
    if (Object* o = ObjectOf(ref)) o->SetActive(active);
}

}  // namespace engine
