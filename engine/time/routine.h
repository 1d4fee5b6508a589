#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Routine Blink(Component* self) {
//       co_await WaitSeconds(0.5f);
//       co_await WaitFrame();
//       co_await WaitUntil([&] { return ready; });
//   }
//   handle = StartRoutine(Blink(this));
//
// co_await of a routine call runs that routine as part of this one: stopping this one (or its
// owner going inactive) stops the whole chain. co_await of a RoutineHandle waits for a routine
// started on its own, which keeps running if the waiting one stops.
//
// A routine started on another component (other->StartRoutine(...)) may outlive the caller: it
// captures handles (Ref) to what it touches, never the caller's `this` or its locals.
//
// Shapes that should push what they carry (tilting plates, turning mazes) move in per-step hooks
// or after WaitFixedStep; a move made once per frame pushes with the pose change over one step.
//
// Build a capturing lambda outside the co_await expression (or capture by reference): GCC 12
// destroys the captures of a lambda written inside co_await twice.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;

enum class WaitKind {
    None,
    Frame,
    ScaledSeconds,
    UnscaledSeconds,
    Until,
    While,
    EndOfFrame,
    FixedStep,
    Routine
};

struct RoutineState;

// What a suspended routine waits for; filled in by the awaiter that suspended it.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;              // scaled or unscaled time to reach
    unsigned long long frame = 0;  // frame in which the wait began
    unsigned long long fixedStep = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> other;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        std::weak_ptr<RoutineState> state;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // co_await on a routine starts it on the same owner, as part of the awaiting routine, and
    // waits until it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Shared bookkeeping of a started routine.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<struct Lifeline> ownerLife;
    std::shared_ptr<RoutineState> child;  // started by co_await of a routine call; stops with this
    bool done = false;
    bool running = false;
    bool stopRequested = false;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    explicit operator bool() const { return state_ != nullptr; }

    // co_await on a handle waits for that routine to end.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

// Awaiters. Every wait takes at least until the next frame, even a wait of 0 seconds;
// a wait of NaN seconds is logged and taken as 0.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

WaitAwaiter WaitFrame();
WaitAwaiter WaitSeconds(float seconds);
WaitAwaiter WaitUnscaledSeconds(float seconds);
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);
WaitAwaiter WaitEndOfFrame();
WaitAwaiter WaitFixedStep();

}  // namespace engine
