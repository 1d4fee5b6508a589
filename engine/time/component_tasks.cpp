// The routine and delayed-call members of Component live here, with the scheduler they use, so
// that core builds and links without time.

#include "engine/core/component.h"
#include "engine/time/routine.h"
#include "engine/time/scheduler.h"

namespace engine {

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineHandle(Scheduler::Current().routines.Start(this, routine.Release()));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle.state()) Scheduler::Current().routines.Stop(handle.state());
}

void Component::StopAllRoutines() {
    Scheduler::Current().routines.StopOwnedBy(this);
}

void Component::Invoke(const std::string& name, float delay) {
    Scheduler::Current().calls.Add(this, name, delay, -1);
}
void Component::InvokeRepeating(const std::string& name, float delay, float rate) {
    Scheduler::Current().calls.Add(this, name, delay, rate);
}
void Component::CancelInvoke(const std::string& name) {
    Scheduler::Current().calls.Cancel(this, &name);
}
void Component::CancelInvoke() {
    Scheduler::Current().calls.Cancel(this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
    return Scheduler::Current().calls.IsPending(this, &name);
}
bool Component::IsInvoking() const {
    return Scheduler::Current().calls.IsPending(this, nullptr);
}

}  // namespace engine
