#pragma once
// Every call into game code from the engine goes through Guard: what it throws is logged with the
// component's object path and the frame goes on.

#include <exception>

namespace engine {

class Component;

// Logs "Exception in <what> of <path> (<type>): <message>"; a null component reads "a callback".
void ReportException(const Component* c, const char* what, const char* message);

template <class F>
void Guard(const Component* c, const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ReportException(c, what, e.what());
    } catch (...) {
        ReportException(c, what, "unknown exception");
    }
}

}  // namespace engine
