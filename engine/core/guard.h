#pragma once
// Every call into game code from the engine goes through Guard: what it throws is logged with the
// owner's object path and the frame goes on.

#include <exception>

namespace engine {

class Trackable;

// Logs "Exception in <what> of <path> (<type>): <message>" for a component, "... of <path>: ..." for
// an object, and "Exception in <what>: <message>" without an owner. The owner's memory must still
// exist (a destroyed owner whose memory may be gone is passed as null).
void ReportException(const Trackable* owner, const char* what, const char* message);

// Returns false when fn threw.
template <class F>
bool Guard(const Trackable* owner, const char* what, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        ReportException(owner, what, e.what());
    } catch (...) {
        ReportException(owner, what, "unknown exception");
    }
    return false;
}

}  // namespace engine
