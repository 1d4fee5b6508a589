#pragma once
// A component type as a value, for the builder's forms that take types in lists: it adds a
// component of its type to an object and tells whether a component is of its type or derives from
// it. ComponentType::Of<T>() makes one.

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace EditorKit {

struct ComponentType {
    const std::type_info* type = nullptr;
    engine::Component* (*add)(engine::Object&) = nullptr;
    bool (*matches)(const engine::Component&) = nullptr;

    // An abstract type matches but adds nothing.
    template <class T>
    static ComponentType Of() {
        return {&typeid(T),
                [](engine::Object& o) -> engine::Component* {
                    if constexpr (std::is_abstract_v<T>)
                        return nullptr;
                    else
                        return o.AddComponent<T>();
                },
                [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
    }

    // The class name without its namespace: "PauseClock" for TimeKit::PauseClock.
    std::string SimpleName() const;
    // The object's first component of this type (or derived from it); none when it has none.
    engine::Component* FindOn(const engine::Object& object) const;
};

}  // namespace EditorKit
