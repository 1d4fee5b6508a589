#pragma once
// The scene tree of one runtime: its scenes, the components in creation order, the hook passes,
// deferred destruction, scene loads, the scheduler (time, routines, delayed calls) and the frame
// systems. It does not know the frame loop: Runtime owns a World and calls its passes in the
// frame's order. Passes walk a count taken at their start, so what is added waits for the next.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/frame_hooks.h"
#include "engine/core/object_host.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/time/scheduler.h"
#include "engine/tree/frame_system.h"

namespace engine {

class Object;
class Component;

class World final : public ObjectHost, public LiveInstance<World> {
public:
    World();
    ~World();

    // The live tree; logs and aborts when there is none.
    using LiveInstance<World>::Current;
    using LiveInstance<World>::TryCurrent;

    Scheduler& scheduler() { return scheduler_; }
    TimeState& time() { return scheduler_.time; }

    // Systems are created on first use and live as long as the tree. Looking one up is an index:
    // widgets and draw calls ask for theirs every frame.
    template <class T>
    T& System() {
        if (T* found = FindSystem<T>()) return *found;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(std::type_index(typeid(T)), SystemSlot<T>(), std::move(owned));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        const std::size_t slot = SystemSlot<T>();
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
    }
    // Calls fn on every system in order; a throw is logged and the next one still runs.
    void ForEachSystem(const std::function<void(FrameSystem&)>& fn);

    // Scenes.
    Scene* ActiveScene() const override { return active_.get(); }
    Scene& PersistentScene() override { return *persistent_; }
    Scene* BuildingScene() const override { return building_; }
    Scene& SceneForNewRoots() override;
    void BuildScene(int buildIndex);
    void RequestLoad(int buildIndex, std::shared_ptr<AsyncLoad> async) override;
    int AddLoadedListener(const Trackable& owner, SceneManager::LoadedCallback callback) override;
    void RemoveLoadedListener(int token) override;
    // Destroys every object with its hooks, the survivors too; the tree is empty after.
    void DestroyAll();

    // Creation batches: hooks of everything created inside run when the outermost batch ends.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }

    // What objects and components tell the tree.
    void ComponentAttached(Component& c) override;
    void ComponentEnabledChanged(Component& c) override;
    void ObjectActivated(Object& o) override;
    void ObjectDeactivated(Object& o) override;
    void RequestDestroy(Object& o, float seconds) override;
    void RequestDestroy(Component& c) override;
    void DestroyNow(Object& o) override;
    void DestroyNow(Component& c) override;
    std::vector<Component*> LiveComponents() const override;

    // The passes, in the order Runtime::Step calls them.
    void RunStarts();  // first-frame hooks of every enabled component that has not started
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    // How many components the last pass of that hook walked: those whose type overrides it, the
    // ones destroyed in the frame included until it ends.
    std::size_t LastPassLength(FrameHook hook) const { return lastPassLength_[static_cast<int>(hook)]; }
    void RunTimedDestroys();
    void RunDeferredDestruction();
    void ApplyPendingLoad();
    // Drops what was destroyed this frame; handles to it already read none.
    void EndFrame();

    void SetApplicationPaused(bool paused);
    void RaiseQuit();

private:
    struct TimedDestroy {
        Ref<Object> object;
        double due;  // scaled time
    };
    struct LoadedListener {
        std::shared_ptr<Lifeline> owner;
        SceneManager::LoadedCallback callback;
    };

    // A number per system type, the same in every tree, handed out on first use.
    static std::size_t NextSystemSlot();
    template <class T>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }
    void AddSystem(std::type_index type, std::size_t slot, std::unique_ptr<FrameSystem> system);
    void UnloadActiveScene();
    void RaiseLoaded();
    void RunCreateHooks(Component* c);
    void RunDisableHook(Component* c);
    template <class Hook>
    void RunHookPass(FrameHook which, const char* name, Hook hook);

    Scheduler scheduler_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncLoad>> pendingAsync_;
    std::map<int, LoadedListener> loadedListeners_;
    int nextListenerToken_ = 1;

    int batchDepth_ = 0;
    std::vector<Component*> batchPending_;

    std::vector<Component*> components_;  // creation order; dead entries dropped at frame end
    std::array<std::vector<Component*>, kFrameHookCount> hooked_;  // the same, per overridden hook
    std::array<std::size_t, kFrameHookCount> lastPassLength_{};
    bool componentsDirty_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<Object>> objectGraveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;

    std::map<std::type_index, std::unique_ptr<FrameSystem>> systems_;
    std::vector<FrameSystem*> orderedSystems_;
    std::vector<FrameSystem*> bySlot_;  // none where a type has no system here
};

}  // namespace engine
