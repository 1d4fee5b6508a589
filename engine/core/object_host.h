#pragma once
// What objects and components need of the tree that holds them: where new roots go, the hooks
// that activation, enabling and attaching start, destruction, lookups and scene loads.
// engine/tree implements it; core only calls it, so core builds and links without the tree.

#include <memory>
#include <vector>

#include "engine/core/live_instance.h"
#include "engine/core/scene.h"

namespace engine {

class Object;
class Component;
class Trackable;

// Current() logs and aborts when no host is live (objects need one to exist).
class ObjectHost : public LiveInstance<ObjectHost> {
public:
    virtual Scene& SceneForNewRoots() = 0;  // the scene being built, else the active, else survivors
    virtual Scene* BuildingScene() const = 0;  // while a scene's builder runs, that scene
    virtual Scene* ActiveScene() const = 0;
    virtual Scene& PersistentScene() = 0;

    virtual void ComponentAttached(Component& c) = 0;
    virtual void ComponentEnabledChanged(Component& c) = 0;
    virtual void ObjectActivated(Object& o) = 0;
    virtual void ObjectDeactivated(Object& o) = 0;

    virtual void RequestDestroy(Object& o, float seconds) = 0;
    virtual void RequestDestroy(Component& c) = 0;
    virtual void DestroyNow(Object& o) = 0;
    virtual void DestroyNow(Component& c) = 0;

    virtual std::vector<Component*> LiveComponents() const = 0;

    virtual void RequestLoad(int buildIndex, std::shared_ptr<AsyncLoad> async) = 0;
    // The listener is dropped when its owner is destroyed.
    virtual int AddLoadedListener(const Trackable& owner, SceneManager::LoadedCallback callback) = 0;
    virtual void RemoveLoadedListener(int token) = 0;

protected:
    ObjectHost() : LiveInstance(this) {}
    ~ObjectHost() = default;
};

}  // namespace engine
