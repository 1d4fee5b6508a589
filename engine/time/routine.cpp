/*
 * Implements ownership of coroutine frames and the awaiters that suspend them. Each awaiter
 * records in the awaiting promise's wait what must happen before resumption, stamped with the
 * current frame; the scheduler's Resume passes take it from there.
 */
#include "engine/time/routine.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/time/scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far is destroyed first, or it would leak.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    auto parent = awaiting.promise().state.lock();
    Scheduler& scheduler = Scheduler::Current();
    // Release gives up the frame, so this object's destructor will not destroy it. The child
    // starts before the wait is filled in, since it may finish at once.
    auto child = scheduler.routines.StartChild(parent, Release());
    if (!child || child->done) return false;  // finished at once: carry on without suspending
    RoutineWait& w = awaiting.promise().wait;
    w = RoutineWait{};
    w.kind = WaitKind::Routine;
    w.other = std::move(child);
    w.frame = scheduler.time.frameCount;
    return true;
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) {
    RoutineWait& w = awaiting.promise().wait;
    w = RoutineWait{};
    w.kind = WaitKind::Routine;
    // Only the state is shared; the awaited routine is not made a child, so it has its own life.
    w.other = state_;
    w.frame = Scheduler::Current().time.frameCount;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    TimeState& t = Scheduler::Current().time;
    wait.frame = t.frameCount;
    wait.fixedStep = t.fixedStepCount;
    // Until now this held a duration; adding the clock makes it a deadline. WaitSeconds(0.5f) at
    // time 3 waits for 3.5.
    if (wait.kind == WaitKind::ScaledSeconds) wait.until += t.time;
    if (wait.kind == WaitKind::UnscaledSeconds) wait.until += t.unscaledTime;
    h.promise().wait = std::move(wait);
}

static WaitAwaiter Make(WaitKind kind, double seconds = 0, std::function<bool()> predicate = {}) {
    // A NaN deadline would compare false against any time.
    if (std::isnan(seconds)) {
        Log::Warning("A wait of NaN seconds is taken as 0");
        seconds = 0;
    }
    WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.until = seconds;
    a.wait.predicate = std::move(predicate);
    return a;
}

WaitAwaiter WaitFrame() {
    return Make(WaitKind::Frame);
}
WaitAwaiter WaitSeconds(float seconds) {
    return Make(WaitKind::ScaledSeconds, seconds);
}
WaitAwaiter WaitUnscaledSeconds(float seconds) {
    return Make(WaitKind::UnscaledSeconds, seconds);
}
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return Make(WaitKind::Until, 0, std::move(predicate));
}
WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return Make(WaitKind::While, 0, std::move(predicate));
}
WaitAwaiter WaitEndOfFrame() {
    return Make(WaitKind::EndOfFrame);
}
WaitAwaiter WaitFixedStep() {
    return Make(WaitKind::FixedStep);
}

}  // namespace engine
