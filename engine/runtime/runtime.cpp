#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {

Runtime::Runtime() : LiveInstance(this) {
    Time::PublishGameTime(0);
}

Runtime::~Runtime() {
    // Objects go first, with their hooks, while the systems they talk to still exist.
    world_.DestroyAll();
    Time::PublishGameTime(0);
}

bool Runtime::Start(const std::string& sceneName) {
    int index = SceneList::IndexOf(sceneName);
    if (index < 0) {
        Log::Error("Scene '" + sceneName + "' is not in the build's scene list");
        return false;
    }
    return Start(index);
}

bool Runtime::Start(int buildIndex) {
    if (!SceneList::At(buildIndex)) {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return false;
    }
    world_.BuildScene(buildIndex);
    return true;
}

void Runtime::AdvanceTime(float realDeltaTime) {
    TimeState& t = time();
    t.unscaledDeltaTime = realDeltaTime;
    t.deltaTime = std::min(realDeltaTime, t.maximumDeltaTime) * t.timeScale;
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;
    t.time += t.deltaTime;
    Time::PublishGameTime(t.time);
    t.unscaledTime += realDeltaTime;
    t.realtimeSinceStartup += realDeltaTime;
}

void Runtime::RunFixedSteps() {
    TimeState& t = time();
    if (t.timeScale <= 0) return;
    accumulator_ += t.deltaTime;
    // A tiny tolerance keeps float round-off from dropping a step.
    for (int steps = 0; accumulator_ + 1e-7 >= Time::FixedDeltaTime(); ++steps) {
        if (steps == kMaxFixedStepsPerFrame) {
            accumulator_ = 0;
            return;
        }
        float step = Time::FixedDeltaTime();
        accumulator_ -= step;
        ++t.fixedStepCount;
        t.fixedTime += step;
        t.inFixedStep = true;
        world_.RunFixedUpdates();
        t.inFixedStep = false;
        // What the per-step hooks or the step before enabled starts before it is stepped.
        world_.RunStarts();
        t.inFixedStep = true;
        world_.ForEachSystem([&](FrameSystem& s) { s.OnFixedStep(step); });
        world_.scheduler().routines.Resume(WaitKind::FixedStep);
        t.inFixedStep = false;
        if (accumulator_ < 0) accumulator_ = 0;
    }
}

void Runtime::Step(float realDeltaTime) {
    if (quitting_) return;
    if (!(realDeltaTime >= 0) || !std::isfinite(realDeltaTime)) realDeltaTime = 0;
    TimeState& t = time();
    ++t.frameCount;

    // 1. Input.
    if (inputSource_) inputSource_(t.frameCount);
    Input::BeginFrame(realDeltaTime);
    world_.ForEachSystem([&](FrameSystem& s) { s.OnFrameStart(realDeltaTime); });
    // 2. Time.
    AdvanceTime(realDeltaTime);
    // 3. First-frame hooks, so nothing is stepped or called back before its own.
    world_.RunStarts();
    // 4. Fixed steps: per-step hooks, physics and its callbacks, routines waiting for the step.
    //    Whatever is enabled meanwhile gets its first-frame hook before the next physics step.
    RunFixedSteps();
    // 5. First-frame hooks of what was enabled during the steps.
    world_.RunStarts();
    // 6. Per-frame hooks, routines, delayed calls, timed destruction, tweens.
    world_.RunUpdates();
    world_.scheduler().routines.Resume(WaitKind::Frame);
    world_.scheduler().calls.RunDue();
    world_.RunTimedDestroys();
    world_.ForEachSystem([&](FrameSystem& s) { s.OnAfterUpdate(t.deltaTime, t.unscaledDeltaTime); });
    // 7. After-frame hooks.
    world_.RunLateUpdates();
    // 8. Render.
    world_.ForEachSystem([&](FrameSystem& s) { s.OnRender(); });
    // 9. End of frame.
    world_.scheduler().routines.Resume(WaitKind::EndOfFrame);
    // 10. Deferred destruction.
    world_.RunDeferredDestruction();
    // 11. Scene load.
    world_.ApplyPendingLoad();

    world_.ForEachSystem([&](FrameSystem& s) { s.OnFrameEnd(); });
    world_.EndFrame();
}

void Runtime::Quit() {
    if (quitting_) return;
    world_.RaiseQuit();
    quitting_ = true;
}

}  // namespace engine
