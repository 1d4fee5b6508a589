/*
 * Runs coroutines on behalf of components. Launch wraps a handle in a shared RoutineState and runs
 * it at once through ResumeOne; later Resume calls pick out, phase by phase, the entries whose
 * wait IsReady accepts. When a routine ends, ResumeOne destroys its frame and then wakes whoever
 * awaited it. Stop reads the running and done flags in the state, so that a frame is not destroyed
 * while it executes or a second time.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/time/time_tolerance.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& s : routines_)
        if (!s->done && s->handle) {
            s->handle.destroy();
            s->handle = {};
            s->done = true;
        }
    routines_.clear();
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine::Handle handle) {
    return Launch(owner, handle, nullptr);
}

std::shared_ptr<RoutineState> RoutineScheduler::StartChild(const std::shared_ptr<RoutineState>& parent,
                                                           Routine::Handle handle) {
    // The child takes its parent's owner, so StopOwnedBy finds both. Without a parent the owner is
    // null and Launch refuses the routine.
    return Launch(parent ? parent->owner : nullptr, handle, parent);
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Component* owner, Routine::Handle handle,
                                                       const std::shared_ptr<RoutineState>& parent) {
    if (!handle) return nullptr;
    if (!owner || !owner->IsAlive() || !owner->HasObject() || !owner->object().ActiveInHierarchy()) {
        Log::Warning("A routine could not start because its owner is inactive or destroyed" +
                     (owner && owner->HasObject() ? ": " + owner->object().Path() : std::string()));
        // Launch owns the handle it is given, and a refused one has no state to destroy it later.
        handle.destroy();
        return nullptr;
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = owner;
    state->ownerLife = owner->lifeline();
    handle.promise().state = state;
    // Linked and listed before the first run, because that run may already end the routine or
    // start others. The returned state can therefore be done.
    if (parent) parent->child = state;
    routines_.push_back(state);
    ResumeOne(state);
    return state;
}

bool RoutineScheduler::ResumeOne(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return false;
    if (!s->ownerLife->alive) {
        Stop(s);
        return false;
    }
    // While this is set, Stop just records a request, as the frame cannot be destroyed from within
    // its own execution.
    s->running = true;
    s->handle.promise().wait = RoutineWait{};
    s->handle.resume();
    s->running = false;
    auto& promise = s->handle.promise();
    if (promise.error) {
        // The routine may have destroyed its owner during the run, so the lifeline is asked again.
        Component* owner = s->ownerLife->alive ? s->owner : nullptr;
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            ReportException(owner, "a routine", e.what());
        } catch (...) {
            ReportException(owner, "a routine", "unknown exception");
        }
    }
    if (s->handle.done() || promise.error || s->stopRequested) {
        Stop(s->child);  // an awaited child outlives its parent only through a handle
        s->child.reset();
        // Set before the waiters are resumed: their walk meets this entry too and must pass over
        // its empty handle.
        s->done = true;
        s->handle.destroy();
        s->handle = {};
        ResumeWaitersOf(s);
    }
    return true;
}

void RoutineScheduler::ResumeWaitersOf(const std::shared_ptr<RoutineState>& finished) {
    // A routine waiting on another carries on in the frame the other ends, wherever that happens.
    auto snapshot = routines_;
    // Walks a copy, since a resumed waiter may start routines and grow routines_. A waiter that is
    // still executing must not be resumed again.
    for (auto& s : snapshot)
        if (!s->done && !s->running && s->handle && s->handle.promise().wait.kind == WaitKind::Routine &&
            s->handle.promise().wait.other == finished) {
            if (s->child == finished) s->child.reset();
            ResumeOne(s);
        }
}

// Waiters are not woken from here. A routine awaiting the stopped one goes on at the next Resume
// outside the EndOfFrame and FixedStep phases, where IsReady sees that the other is done.
void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    // Innermost first: the child may still refer to the parent's locals as it unwinds.
    auto child = std::move(s->child);
    Stop(child);
    // Marked before the frame is destroyed, so that a destructor in it that calls Stop again
    // returns at once.
    s->done = true;
    if (s->handle) s->handle.destroy();
    s->handle = {};
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    auto list = routines_;
    for (auto& s : list)
        if (s->owner == owner && !s->done) Stop(s);
}

void RoutineScheduler::StopOwnedBy(const Object* object) {
    auto list = routines_;
    // The lifeline is tested first because a dead owner cannot be asked for its object.
    for (auto& s : list)
        if (!s->done && (!s->ownerLife->alive || &s->owner->object() == object)) Stop(s);
}

bool RoutineScheduler::IsReady(const std::shared_ptr<RoutineState>& s, WaitKind phase) {
    const RoutineWait& w = s->handle.promise().wait;
    if (phase == WaitKind::EndOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (phase == WaitKind::FixedStep)
        return w.kind == WaitKind::FixedStep && time_.fixedStepCount > w.fixedStep;
    // A timed wait that recorded frame 10 is not ready before frame 11, even when its time is
    // already due.
    bool later = time_.frameCount > w.frame;
    switch (w.kind) {
        case WaitKind::Frame:
            return later;
        case WaitKind::ScaledSeconds:
            // With until at 2.0, a time of 1.999995 passes and 1.99998 does not.
            return later && time_.time + kTimeTolerance >= w.until;
        case WaitKind::UnscaledSeconds:
            return later && time_.unscaledTime + kTimeTolerance >= w.until;
        case WaitKind::Until:
        case WaitKind::While: {
            if (!later) return false;
            bool value = false;
            // Without a predicate the value stays false: Until keeps waiting and While goes on.
            Guard(s->owner, "a routine's wait condition", [&] { value = w.predicate && w.predicate(); });
            return w.kind == WaitKind::Until ? value : !value;
        }
        case WaitKind::Routine:
            return !w.other || w.other->done;
        default:
            return false;
    }
}

void RoutineScheduler::Resume(WaitKind phase) {
    if (routines_.empty()) return;
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (s->done || s->running) continue;
        if (!s->ownerLife->alive) {
            Stop(s);
            continue;
        }
        if (IsReady(s, phase)) ResumeOne(s);
    }
    // Stop and ResumeOne just mark entries as done; they are removed here, after the walk.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace engine
