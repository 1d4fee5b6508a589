/*
 * Creates scene objects around a component type, reuses existing ones, and copies or strips
 * objects by type. The short overloads only fill in defaults: the type's simple name for a missing
 * name, no parent for a missing one, and the owning object for a component. They end in the
 * overload taking a name and an object parent, which does the work. Building finishes in
 * GetOrAddComponent, and copying is a full clone followed by DestroyComponents.
 */
#include "toolkit/editorkit/component_builder_utility.h"

#include "engine/core/transform.h"
#include "engine/resources/templates.h"
#include "engine/ui/rect_transform.h"

namespace EditorKit {
namespace {

// Lets the component overloads accept null or a component without an object; both become a null
// object, which the builders treat as no parent.
engine::Object* ObjectOf(engine::Component* component) {
    return component && component->HasObject() ? &component->object() : nullptr;
}

}  // namespace

engine::Component* ComponentBuilderUtility::BuildComponent(const ComponentType& type) {
    // The cast picks the object overload; a bare nullptr would fit the component overload equally
    // well and not compile.
    return BuildComponent(type, type.SimpleName(), static_cast<engine::Object*>(nullptr));
}

engine::Component* ComponentBuilderUtility::BuildComponent(const ComponentType& type, const std::string& objectName) {
    return BuildComponent(type, objectName, static_cast<engine::Object*>(nullptr));
}

engine::Component* ComponentBuilderUtility::BuildComponent(const ComponentType& type, engine::Object* parent) {
    return BuildComponent(type, type.SimpleName(), parent);
}

engine::Component* ComponentBuilderUtility::BuildComponent(const ComponentType& type, engine::Component* parent) {
    return BuildComponent(type, type.SimpleName(), ObjectOf(parent));
}

engine::Component* ComponentBuilderUtility::BuildComponent(const ComponentType& type, const std::string& objectName,
                                                           engine::Component* parent) {
    return BuildComponent(type, objectName, ObjectOf(parent));
}

// Without a parent the transform stays as Object::Create made it.
engine::Component* ComponentBuilderUtility::BuildComponent(const ComponentType& type, const std::string& objectName,
                                                           engine::Object* parent) {
    engine::Object* object = engine::Object::Create(objectName);
    if (parent) {
        engine::Transform& t = object->transform();
        t.SetParent(&parent->transform());
        // Local values are set after the parent, since they are relative to it; the object then
        // coincides with the parent's origin, whatever SetParent did to them. The quaternion takes
        // w first, so (1, 0, 0, 0) is no rotation.
        t.SetLocalPosition(glm::vec3(0.0f));
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        t.SetLocalScale(glm::vec3(1.0f));
    }
    // A component of the type that the new object already carries is returned instead of being
    // doubled.
    return GetOrAddComponent(type, object);
}

engine::Component* ComponentBuilderUtility::BuildComponentIfDoesntExist(const ComponentType& type) {
    return BuildComponentIfDoesntExist(type, type.SimpleName(), static_cast<engine::Object*>(nullptr));
}

engine::Component* ComponentBuilderUtility::BuildComponentIfDoesntExist(const ComponentType& type,
                                                                        const std::string& objectName) {
    return BuildComponentIfDoesntExist(type, objectName, static_cast<engine::Object*>(nullptr));
}

engine::Component* ComponentBuilderUtility::BuildComponentIfDoesntExist(const ComponentType& type,
                                                                        engine::Object* parent) {
    return BuildComponentIfDoesntExist(type, type.SimpleName(), parent);
}

engine::Component* ComponentBuilderUtility::BuildComponentIfDoesntExist(const ComponentType& type,
                                                                        engine::Component* parent) {
    return BuildComponentIfDoesntExist(type, type.SimpleName(), ObjectOf(parent));
}

engine::Component* ComponentBuilderUtility::BuildComponentIfDoesntExist(const ComponentType& type,
                                                                        const std::string& objectName,
                                                                        engine::Component* parent) {
    return BuildComponentIfDoesntExist(type, objectName, ObjectOf(parent));
}

// When a match is found, the name and the parent are ignored: the existing component is returned
// where it is, neither renamed nor moved.
engine::Component* ComponentBuilderUtility::BuildComponentIfDoesntExist(const ComponentType& type,
                                                                        const std::string& objectName,
                                                                        engine::Object* parent) {
    // Objects that are inactive or already marked for destruction do not count, so a new one can
    // be built beside them. A component of a derived type does count, and the first in the
    // engine's order wins.
    for (engine::Component* c : engine::AllComponents())
        if (c->object().ActiveInHierarchy() && !c->object().IsDestroyRequested() && type.matches(*c)) return c;
    return BuildComponent(type, objectName, parent);
}

// The new object becomes a sibling of the place, not its child. Without a place it stays a root,
// as BuildComponent made it.
engine::Component* ComponentBuilderUtility::BuildAtSamePlace(const ComponentType& type, engine::Component* place) {
    engine::Component* built = BuildComponent(type);
    engine::Object* at = ObjectOf(place);
    // The component can be null, since an abstract type adds nothing.
    if (!built || !at) return built;
    engine::Transform& t = built->transform();
    const engine::Transform& from = at->transform();
    // The parent comes first because the three local values copied below only mean the same
    // placement under the same parent.
    t.SetParent(from.Parent());
    t.SetLocalPosition(from.LocalPosition());
    t.SetLocalRotation(from.LocalRotation());
    t.SetLocalScale(from.LocalScale());
    return built;
}

engine::Component* ComponentBuilderUtility::GetOrAddComponent(const ComponentType& type, engine::Object* object) {
    if (!object) return nullptr;
    // The search also accepts derived types, so asking for a base class returns an existing
    // derived component and adds nothing.
    if (engine::Component* existing = type.FindOn(*object)) return existing;
    return type.add(*object);
}

engine::Component* ComponentBuilderUtility::GetOrAddComponent(const ComponentType& type,
                                                              engine::Component* component) {
    return GetOrAddComponent(type, ObjectOf(component));
}

// Cloning everything and then removing the unwanted components keeps the values of those that
// stay, which adding fresh components would not.
engine::Object* ComponentBuilderUtility::CopyComponents(const std::string& name, const engine::Object* targetObject,
                                                        const std::vector<ComponentType>& componentTypesToCopy) {
    if (!targetObject) return nullptr;
    engine::Object* clone = engine::Instantiate(*targetObject);
    if (!clone) return nullptr;
    clone->SetName(name);
    // Immediate removal, so that the caller gets the clone already stripped.
    DestroyComponents(clone, componentTypesToCopy, true, true);
    return clone;
}

// An empty type list is meaningful: with keepComponentTypes it removes everything but the
// transform, without it nothing.
void ComponentBuilderUtility::DestroyComponents(engine::Object* targetObject,
                                                const std::vector<ComponentType>& componentTypes,
                                                bool keepComponentTypes, bool immediateDestruction) {
    if (!targetObject) return;
    for (engine::Component* c : targetObject->GetComponents<engine::Component>()) {
        // Passed over before the types are looked at, so even a list that matches the rect
        // transform cannot remove it.
        if (dynamic_cast<engine::ui::RectTransform*>(c)) continue;
        bool matches = false;
        for (const ComponentType& type : componentTypes) matches = matches || type.matches(*c);
        // Equal flags mean the component stays: a match while keeping the listed types, or no
        // match while removing them.
        if (matches == keepComponentTypes) continue;
        if (immediateDestruction)
            engine::DestroyImmediate(c);
        else
            engine::Destroy(c);
    }
}

}  // namespace EditorKit
