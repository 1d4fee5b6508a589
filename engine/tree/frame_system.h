#pragma once
// A module that the frame loop drives (physics worlds, tweens, the store, web, ads, audio,
// rendering). The tree holds them; modules find theirs with World::Current().System<T>().

namespace engine {

class Scene;

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Lower runs first within each phase.
    virtual int Order() const { return 0; }
    // Right after input, before time advances: hand over work that arrived between frames.
    virtual void OnFrameStart(float /*unscaledDeltaTime*/) {}
    // Once per fixed step, after the components' fixed-step hooks.
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // After per-frame hooks, routines and delayed calls.
    virtual void OnAfterUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void OnRender() {}
    // After deferred destruction and scene loads.
    virtual void OnFrameEnd() {}
    virtual void OnSceneUnloading(Scene&) {}
    virtual void OnQuit() {}
};

}  // namespace engine
