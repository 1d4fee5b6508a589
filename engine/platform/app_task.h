#pragma once
// Leaving the app: sending it to the background or quitting. Each call is counted, then handed to a
// hook the window front end sets (minimise, close); without a hook nothing else happens.

#include <functional>

namespace engine {

class AppTask {
public:
    static void MoveToBack();
    static void SetMoveToBackHook(std::function<void()> hook);
    static bool HasMoveToBackHook();
    static int MoveToBackCalls();

    static void Quit();
    static void SetQuitHook(std::function<void()> hook);
    static int QuitCalls();

    // Clears the counts; hooks stay.
    static void ClearCalls();
};

}  // namespace engine
