#pragma once
// Named float properties of components that clips drive, such as "color.a" or "material._FireRate".
//
// A module registers the properties of its component types once; a clip binding then looks a name
// up on an object and takes the first component that has it. Transform values ("localPosition.x",
// "localEulerAngles.z", "localScale.y") and the object's "active" flag belong to the binding itself
// and need no entry here.
//
// Registered on first use (see render_properties.h): "color.r|g|b|a" of sprite renderers and 3D
// text, "material.<name>" and "material.<name>.r|g|b|a" of every renderer (written as the
// renderer's own overrides, so a shared material is left alone), and "blendShape.<index>" of skinned
// meshes (0-100).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

struct PropertyEntry {
    std::string name;
    bool family = false;  // name is a prefix; accessors get the rest of the looked-up name
    std::function<bool(const std::string& rest)> knows;  // a family's valid rests; all when unset
    std::function<bool(const Component&)> accepts;
    std::function<float(const Component&, const std::string& rest)> get;
    std::function<void(Component&, const std::string& rest, float)> set;
};

// A registered property found on one component.
class BoundProperty {
public:
    BoundProperty(Component& target, std::shared_ptr<const PropertyEntry> entry, std::string rest)
        : target_(&target), entry_(std::move(entry)), rest_(std::move(rest)) {}

    // False once the component is destroyed; Get then reads 0 and Set does nothing.
    bool Valid() const { return static_cast<bool>(target_); }
    Component* Target() const { return target_.get(); }
    float Get() const;
    void Set(float value) const;

private:
    Ref<Component> target_;
    std::shared_ptr<const PropertyEntry> entry_;
    std::string rest_;
};

class PropertyRegistry {
public:
    template <class T>
    static void Register(const std::string& name, std::function<float(const T&)> get,
                         std::function<void(T&, float)> set) {
        PropertyEntry e;
        e.name = name;
        e.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        e.get = [get = std::move(get)](const Component& c, const std::string&) {
            return get(static_cast<const T&>(c));
        };
        e.set = [set = std::move(set)](Component& c, const std::string&, float v) {
            set(static_cast<T&>(c), v);
        };
        Add(std::move(e));
    }

    // Names that start with the prefix and go on past it; `knows` tells which rests exist.
    template <class T>
    static void RegisterFamily(const std::string& prefix,
                               std::function<float(const T&, const std::string&)> get,
                               std::function<void(T&, const std::string&, float)> set,
                               std::function<bool(const std::string&)> knows = {}) {
        PropertyEntry e;
        e.name = prefix;
        e.family = true;
        e.knows = std::move(knows);
        e.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        e.get = [get = std::move(get)](const Component& c, const std::string& rest) {
            return get(static_cast<const T&>(c), rest);
        };
        e.set = [set = std::move(set)](Component& c, const std::string& rest, float v) {
            set(static_cast<T&>(c), rest, v);
        };
        Add(std::move(e));
    }

    // Components are tried in their order on the object; for one component, the entry registered
    // last wins, so a module can refine what a base class offers.
    static std::optional<BoundProperty> Find(Object& object, const std::string& name);

private:
    static void Add(PropertyEntry entry);
};

}  // namespace engine
