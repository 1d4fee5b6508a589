/*
 * Holds the process-wide list of animatable properties and matches names against it. Find pairs a
 * component with an entry, and the resulting BoundProperty calls that entry's accessors for as
 * long as the component exists.
 */
#include "engine/anim/property_registry.h"

#include <vector>

#include "engine/anim/render_properties.h"
#include "engine/core/object.h"

namespace engine {
namespace {

// The built-in entries go in on first access, even when that access is a module's Add. They
// therefore come before the module's entries, and the backward search in Find lets the module
// override them.
std::vector<std::shared_ptr<const PropertyEntry>>& Entries() {
    static std::vector<std::shared_ptr<const PropertyEntry>> entries;
    static bool builtins = false;
    if (!builtins) {
        builtins = true;  // first, since registering comes back here
        RegisterRenderProperties();
    }
    return entries;
}

}  // namespace

float BoundProperty::Get() const {
    Component* c = target_.get();
    return c ? entry_->get(*c, rest_) : 0.0f;
}

void BoundProperty::Set(float value) const {
    if (Component* c = target_.get()) entry_->set(*c, rest_, value);
}

void PropertyRegistry::Add(PropertyEntry entry) {
    Entries().push_back(std::make_shared<const PropertyEntry>(std::move(entry)));
}

std::optional<BoundProperty> PropertyRegistry::Find(Object& object, const std::string& name) {
    const auto& entries = Entries();
    for (const auto& owned : object.Components()) {
        Component& c = *owned;
        if (!c.IsAlive()) continue;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const PropertyEntry& e = **it;
            if (!e.family) {
                if (name == e.name && e.accepts(c)) return BoundProperty(c, *it, "");
                continue;
            }
            // A family needs something after its prefix: "material." alone matches nothing, while
            // "material._Color.a" leaves "_Color.a" for the accessors.
            if (name.size() <= e.name.size() || name.compare(0, e.name.size(), e.name) != 0) continue;
            std::string rest = name.substr(e.name.size());
            if ((!e.knows || e.knows(rest)) && e.accepts(c)) return BoundProperty(c, *it, std::move(rest));
        }
    }
    return std::nullopt;
}

}  // namespace engine
