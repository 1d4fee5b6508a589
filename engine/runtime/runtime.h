#pragma once
// The frame loop: one main thread, one frame at a time, in the order the architecture fixes.
// It owns the tree (World) and calls its passes; the tree never calls back into the loop.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/live_instance.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "engine/tree/world.h"

namespace engine {

// There is one live runtime at a time: Runtime::Current().
class Runtime : public LiveInstance<Runtime> {
public:
    // More than a frame of the maximum delta needs at any time scale the games use; a frame that
    // would run more (a huge time scale) runs these and drops the rest of its time, so it still ends.
    static constexpr int kMaxFixedStepsPerFrame = 100;

    Runtime();
    ~Runtime();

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
    void SetApplicationPaused(bool paused) { world_.SetApplicationPaused(paused); }

    World& world() { return world_; }
    const World& world() const { return world_; }
    TimeState& time() { return world_.time(); }

    template <class T>
    T& System() {
        return world_.System<T>();
    }
    template <class T>
    T* FindSystem() {
        return world_.FindSystem<T>();
    }

    // A hook run at step 1 of every frame (the input front end or a replay feeds input here).
    void SetInputSource(std::function<void(unsigned long long frame)> source) {
        inputSource_ = std::move(source);
    }

    Scene* ActiveScene() const { return world_.ActiveScene(); }
    Scene& PersistentScene() { return world_.PersistentScene(); }
    Scene* BuildingScene() const { return world_.BuildingScene(); }

private:
    void AdvanceTime(float realDeltaTime);
    void RunFixedSteps();

    World world_;
    double accumulator_ = 0;
    bool quitting_ = false;
    std::function<void(unsigned long long)> inputSource_;
};

}  // namespace engine
