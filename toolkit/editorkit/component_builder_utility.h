#pragma once
// Scene objects made for a component: build a new object carrying it (named after the component's
// class unless a name is given, under a parent when one is given, placed at the parent's origin),
// find one that exists or build it, get or add a component, and copy an object keeping only some of
// its components. Every operation takes the type as a template parameter or as a ComponentType.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "toolkit/editorkit/component_type.h"

namespace EditorKit {

class ComponentBuilderUtility {
public:
    // Always a new object. A parent may be an object or a component (its object); none is a root.
    static engine::Component* BuildComponent(const ComponentType& type);
    static engine::Component* BuildComponent(const ComponentType& type, const std::string& objectName);
    static engine::Component* BuildComponent(const ComponentType& type, engine::Object* parent);
    static engine::Component* BuildComponent(const ComponentType& type, engine::Component* parent);
    static engine::Component* BuildComponent(const ComponentType& type, const std::string& objectName,
                                             engine::Object* parent);
    static engine::Component* BuildComponent(const ComponentType& type, const std::string& objectName,
                                             engine::Component* parent);

    // The first active component of the type among the loaded objects, else as BuildComponent.
    static engine::Component* BuildComponentIfDoesntExist(const ComponentType& type);
    static engine::Component* BuildComponentIfDoesntExist(const ComponentType& type, const std::string& objectName);
    static engine::Component* BuildComponentIfDoesntExist(const ComponentType& type, engine::Object* parent);
    static engine::Component* BuildComponentIfDoesntExist(const ComponentType& type, engine::Component* parent);
    static engine::Component* BuildComponentIfDoesntExist(const ComponentType& type, const std::string& objectName,
                                                          engine::Object* parent);
    static engine::Component* BuildComponentIfDoesntExist(const ComponentType& type, const std::string& objectName,
                                                          engine::Component* parent);

    // A new object where the place is: its parent and its local position, rotation and scale.
    static engine::Component* BuildAtSamePlace(const ComponentType& type, engine::Component* place);

    // None for no object; otherwise the object's component of the type, added when missing.
    static engine::Component* GetOrAddComponent(const ComponentType& type, engine::Object* object);
    static engine::Component* GetOrAddComponent(const ComponentType& type, engine::Component* component);

    // A clone of the object (with its children, as the engine copies a template-built object) named
    // `name`, keeping on its root nothing but its transform and the components of the types (or
    // derived from them). None when the object cannot be copied.
    static engine::Object* CopyComponents(const std::string& name, const engine::Object* targetObject,
                                          const std::vector<ComponentType>& componentTypesToCopy);
    // Destroys the object's components that match the types (keepComponentTypes false) or that do
    // not (true); a transform of any kind stays. At once, or at the end of the frame.
    static void DestroyComponents(engine::Object* targetObject, const std::vector<ComponentType>& componentTypes,
                                  bool keepComponentTypes, bool immediateDestruction);

    template <class T, class... Args>
    static T* BuildComponent(Args&&... args) {
        return dynamic_cast<T*>(BuildComponent(ComponentType::Of<T>(), std::forward<Args>(args)...));
    }
    template <class T, class... Args>
    static T* BuildComponentIfDoesntExist(Args&&... args) {
        return dynamic_cast<T*>(BuildComponentIfDoesntExist(ComponentType::Of<T>(), std::forward<Args>(args)...));
    }
    template <class T>
    static T* BuildAtSamePlace(engine::Component* place) {
        return dynamic_cast<T*>(BuildAtSamePlace(ComponentType::Of<T>(), place));
    }
    template <class T, class Owner>
    static T* GetOrAddComponent(Owner* owner) {
        return dynamic_cast<T*>(GetOrAddComponent(ComponentType::Of<T>(), owner));
    }
    template <class T>
    static engine::Object* CopyComponents(const std::string& name, const engine::Object* targetObject) {
        return CopyComponents(name, targetObject, {ComponentType::Of<T>()});
    }
};

}  // namespace EditorKit
