#pragma once
// A scene object: name, tag, layer, active flag, a transform, ordered children and components.

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class Template;

class Object : public Trackable {
public:
    // Creates an object in the scene being built, else in the active scene, or under a parent.
    static Object* Create(const std::string& name = "Object", Object* parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    // Slash-separated path from the scene root, e.g. "Canvas/SafeArea/Score".
    std::string Path() const;
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Runs create and enable hooks before it returns (unless a scene or template is being built).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->frameHooks_ = FrameHooksOf<T>();
        raw->contactHooks_ = ContactHooksOf<T>();
        raw->concreteType_ = &ComponentTypeOf<T>();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Starts at this object and walks up.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Object* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy_)
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Depth-first in sibling order, starting at this object.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The contact hooks its components' types have between them.
    ContactHookSet ContactHooks() const { return contactHooks_; }

    // Calls the named method on every component of this object (and, broadcast, of its children).
    void SendMessage(const std::string& method, const std::any& argument = {});
    void BroadcastMessage(const std::string& method, const std::any& argument = {});

    // The template that built this object, used to copy a live object.
    const Template* Origin() const { return origin_; }
    void SetOrigin(const Template* origin) { origin_ = origin; }

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend void DontDestroyOnLoad(Object*);

    explicit Object(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void SetParentInternal(Object* parent, int index);
    void RefreshActiveInHierarchy();
    // Tells the components that the object's activity or destruction changed.
    void LiveChanged();

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once placed in a scene under active parents
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    ContactHookSet contactHooks_ = 0;
    const Template* origin_ = nullptr;
};

// Deferred to the end of the frame; handles read none from then on.
void Destroy(Object* object);
void Destroy(Component* component);
// Counts scaled seconds: 0 is this frame's end, a positive delay never ends at time scale 0.
void Destroy(Object* object, float seconds);
void DestroyImmediate(Object* object);
void DestroyImmediate(Component* component);
// Root objects only; moves the object (with its children and routines) to the surviving scene.
void DontDestroyOnLoad(Object* object);

// Lookups over every loaded scene, survivors included.
Object* FindObject(const std::string& name);  // first active object of that name
Object* FindWithTag(const std::string& tag);
std::vector<Object*> FindObjectsWithTag(const std::string& tag);
std::vector<Component*> AllComponents();  // live components in creation order

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : AllComponents())
        if (includeInactive || c->object().ActiveInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : AllComponents())
        if (includeInactive || c->object().ActiveInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

}  // namespace engine
