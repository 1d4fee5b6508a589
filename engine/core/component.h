#pragma once
// Behaviour attached to an object; the runtime calls its hooks at fixed moments of the frame.

#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/core/frame_hooks.h"
#include "engine/core/ref.h"

namespace engine {

class Object;
class Transform;
class Routine;
class RoutineHandle;
struct Collision2D;
class Collider2D;
struct Collision;
class Collider;

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *object_; }
    bool HasObject() const { return object_ != nullptr; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Enabled and waiting for its first-frame hook: until that runs it is neither stepped nor called
    // back (a component disabled from the start still hears contacts).
    bool AwaitsFirstFrame() const { return queuedForStart_ && !started_; }
    // Destroyed, or asked to go at the frame's end (itself or its object).
    bool IsDestroyRequested() const;

    // Demangled class name, as --dump-scene and error messages show it.
    std::string TypeName() const;
    // Text a widget shows (empty for most components); --dump-scene prints it.
    virtual std::string DisplayText() const { return {}; }

    // Lifecycle hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Contact hooks, raised by the physics modules.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Routines owned by this component: they end when its object is deactivated or destroyed.
    // These and the delayed calls below are defined by engine/time, which owns the scheduler.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Methods callable by name (messages, delayed calls, animation events).
    void RegisterMethod(const std::string& name, std::function<void()> method);
    void RegisterMethod(const std::string& name, std::function<void(const std::any&)> method);
    bool HasMethod(const std::string& name) const { return methods_.count(name) != 0; }
    // Returns false when this component has no method of that name.
    bool CallMethod(const std::string& name, const std::any& argument = {});

    // Delayed calls on scaled time; they fire even while the component is disabled.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;  // OnEnable ran without a matching OnDisable
    bool queuedForStart_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool destroyHookRan_ = false;               // OnDestroy runs once, even if it destroys its own object
    bool awaitingBatch_ = false;                // built in a batch whose hooks have not run yet
    FrameHookSet frameHooks_ = kAllFrameHooks;  // the per-frame hooks its type overrides
    std::map<std::string, std::function<void(const std::any&)>> methods_;
};

}  // namespace engine
