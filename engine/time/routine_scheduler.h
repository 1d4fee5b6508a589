#pragma once
// The routines of one tree: started on a component, resumed at the frame's wait points, stopped
// with their owner. A routine awaiting a routine call owns it: stopping one stops the chain.

#include <memory>
#include <vector>

#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

class Component;
class Object;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. None when the owner is inactive or destroyed.
    std::shared_ptr<RoutineState> Start(Component* owner, Routine::Handle handle);
    // Starts a routine awaited by parent, as part of it.
    std::shared_ptr<RoutineState> StartChild(const std::shared_ptr<RoutineState>& parent,
                                             Routine::Handle handle);
    // Stops the routine and the chain of routines it awaits.
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopOwnedBy(const Component* owner);
    void StopOwnedBy(const Object* object);
    // FixedStep after a step, Frame for frame and time waits, EndOfFrame at the frame's end.
    void Resume(WaitKind phase);
    // Destroys every routine frame still held.
    void Clear();
    // Routines running or waiting.
    size_t Count() const { return routines_.size(); }

private:
    std::shared_ptr<RoutineState> Launch(Component* owner, Routine::Handle handle,
                                         const std::shared_ptr<RoutineState>& parent);
    bool ResumeOne(const std::shared_ptr<RoutineState>& s);
    void ResumeWaitersOf(const std::shared_ptr<RoutineState>& finished);
    bool IsReady(const std::shared_ptr<RoutineState>& s, WaitKind phase);

    const TimeState& time_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
