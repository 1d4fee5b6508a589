#pragma once
// Delivery of one event kind to an object's handler components, and the search up the hierarchy
// for the object that handles it. Handlers may destroy anything: delivery runs over handles, and a
// handler that throws is logged.

#include <typeindex>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

template <class Handler>
bool Handles(const Component& c) {
    if (!c.Enabled() || !dynamic_cast<const Handler*>(&c)) return false;
    auto* optional = dynamic_cast<const OptionalHandler*>(&c);
    return !optional || optional->HandlesEvent(typeid(Handler));
}

template <class Handler>
bool HasHandler(const Object& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return false;
    for (auto& c : object.Components())
        if (Handles<Handler>(*c)) return true;
    return false;
}

// Calls fn(handler) on every enabled component of the object that implements Handler.
template <class Handler, class F>
bool Execute(Object* object, F&& fn) {
    if (!object || !HasHandler<Handler>(*object)) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->Components())
        if (Handles<Handler>(*c)) targets.emplace_back(c.get());
    for (Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        Guard(c, "a UI event", [&] { fn(*dynamic_cast<Handler*>(c)); });
    }
    return true;
}

// The first object from start up (start included) with a Handler.
template <class Handler>
Object* FindHandler(Object* start) {
    for (Object* o = start; o; o = o->Parent())
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Delivers to the first object from start up with a Handler and returns it (none if none).
template <class Handler, class F>
Object* ExecuteHierarchy(Object* start, F&& fn) {
    Object* target = FindHandler<Handler>(start);
    if (target) Execute<Handler>(target, fn);
    return target;
}

}  // namespace engine::ui
