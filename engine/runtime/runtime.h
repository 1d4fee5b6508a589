#pragma once
// The frame loop: one main thread, one frame at a time, in the order the architecture fixes.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/runtime/frame_system.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

class Object;
class Component;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; there is one at a time.
    static Runtime& Current();
    static Runtime* TryCurrent();

    // Builds a scene of the build list as the first scene (no frame runs).
    bool Start(const std::string& sceneName);
    bool Start(int buildIndex);
    // Runs one frame with the given real elapsed time.
    void Step(float realDeltaTime);
    void RunFrames(int frames, float realDeltaTime) {
        for (int i = 0; i < frames; ++i) Step(realDeltaTime);
    }
    void Quit();
    bool IsQuitting() const { return quitting_; }
    void SetApplicationPaused(bool paused);

    TimeState& time() { return time_; }
    // Process-wide, like gravity: it outlives scenes and runtimes.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    // Systems are created on first use and live as long as the runtime.
    template <class T>
    T& System() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // A hook run at step 1 of every frame (the input front end or a replay feeds input here).
    void SetInputSource(std::function<void(unsigned long long frame)> source) {
        inputSource_ = std::move(source);
    }

    // Scenes.
    Scene* ActiveScene() const { return active_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    Scene* BuildingScene() const { return building_; }
    void RequestLoad(int buildIndex, std::shared_ptr<AsyncLoad> async = nullptr);
    int AddLoadedListener(SceneManager::LoadedCallback cb);
    void RemoveLoadedListener(int token);

    // Creation batches: hooks of everything created inside run when the outermost batch ends.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }

    // Bookkeeping used by objects and components.
    void ComponentAttached(Component* c);
    void ObjectActivated(Object* o);
    void ObjectDeactivated(Object* o);
    void ComponentEnabledChanged(Component* c);
    void RequestDestroy(Object* o, float seconds);
    void RequestDestroy(Component* c);
    void DestroyNow(Object* o);
    void DestroyNow(Component* c);
    std::vector<Component*> LiveComponents() const;

    // Routines and delayed calls.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    std::shared_ptr<RoutineState> StartRoutineHandle(Component* owner, Routine::Handle handle);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void StopRoutinesOf(Component* owner);
    void StopRoutinesOf(Object* object);
    void Invoke(Component* owner, const std::string& name, float delay, float rate);
    void CancelInvoke(Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string* name) const;

    // Runs fn, catching and logging anything it throws, naming the component.
    template <class F>
    static void Guard(Component* c, const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportException(c, what, e.what());
        } catch (...) {
            ReportException(c, what, "unknown exception");
        }
    }
    static void ReportException(Component* c, const char* what, const char* message);

private:
    struct Invocation {
        Component* owner;
        std::shared_ptr<Lifeline> life;
        std::string name;
        double due;
        float rate;  // < 0: once
        bool cancelled = false;
    };
    struct TimedDestroy {
        Ref<Object> object;
        double due;  // scaled time
    };

    void AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system);
    void BuildScene(int buildIndex);
    void UnloadActiveScene();
    void RunCreateHooks(Component* c);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ResumeRoutines(WaitKind phase);
    bool ResumeOne(const std::shared_ptr<RoutineState>& s);
    void ResumeWaitersOf(const std::shared_ptr<RoutineState>& finished);
    void RunInvocations();
    void RunTimedDestroys();
    void RunDeferredDestruction();
    void ApplyPendingLoad();
    void CompactComponents();
    void ForEachSystem(const std::function<void(FrameSystem&)>& fn);

    TimeState time_;
    double accumulator_ = 0;
    bool quitting_ = false;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncLoad>> pendingAsync_;
    std::map<int, SceneManager::LoadedCallback> loadedListeners_;
    int nextListenerToken_ = 1;

    int batchDepth_ = 0;
    std::vector<Component*> batchPending_;

    std::vector<Component*> components_;  // creation order; dead entries compacted at frame end
    bool componentsDirty_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<Object>> objectGraveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<Invocation> invocations_;

    std::map<std::type_index, std::unique_ptr<FrameSystem>> systems_;
    std::vector<FrameSystem*> orderedSystems_;
    std::function<void(unsigned long long)> inputSource_;

    friend class Object;
};

}  // namespace engine
