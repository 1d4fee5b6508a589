/*
 * Counts requests to leave the app and passes each one to a replaceable callback. Both kinds of
 * request share one static state, and the count goes up before the callback runs, so a callback
 * that reads it finds its own request included.
 */
#include "engine/platform/app_task.h"

namespace engine {
namespace {

struct TaskState {
    std::function<void()> moveToBackHook;
    std::function<void()> quitHook;
    int moveToBackCalls = 0;
    int quitCalls = 0;
};

TaskState& State() {
    static TaskState state;
    return state;
}

}  // namespace

void AppTask::MoveToBack() {
    ++State().moveToBackCalls;
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (State().moveToBackHook) State().moveToBackHook();
}

void AppTask::SetMoveToBackHook(std::function<void()> hook) {
    State().moveToBackHook = std::move(hook);
}
bool AppTask::HasMoveToBackHook() {
    return static_cast<bool>(State().moveToBackHook);
}
int AppTask::MoveToBackCalls() {
    return State().moveToBackCalls;
}

void AppTask::Quit() {
    ++State().quitCalls;
    if (State().quitHook) State().quitHook();
}

void AppTask::SetQuitHook(std::function<void()> hook) {
    State().quitHook = std::move(hook);
}
int AppTask::QuitCalls() {
    return State().quitCalls;
}

void AppTask::ClearCalls() {
    State().moveToBackCalls = 0;
    State().quitCalls = 0;
}

}  // namespace engine
