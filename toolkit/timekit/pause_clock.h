#pragma once
// Pauses the game by name and keeps a frame delta that runs on while it is paused.
//
// Any number of parties ask for a pause, each under a name of its own (the empty name when they
// give none); the game stays paused while a name is on the stack, and the host's time scale is held
// at 0 meanwhile (set again every frame, so nobody else's setting lasts). Releasing the last name
// puts the time scale back to 1. Every change is told through onPause with the new paused state.
//
// The clock builds its own object, named "PauseClock", on first use; it goes with the scene and the
// next use after a scene change builds a new one. Once the application quits none is built, and the
// static reads answer as if the game ran without one. Main thread only.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace TimeKit {

class PauseClock : public engine::SingleInstance<PauseClock> {
public:
    static inline const std::string mc_oDefaultPauseName;
    // Raised with the paused state on every pause notification.
    static inline engine::Event<bool> onPause;

    // Cap of the clock's own delta, in seconds.
    float maxDeltaTime = 0.1f;

    // The host's frame delta, or, while the time scale holds it at exactly 0, the real time of the
    // frame capped at maxDeltaTime.
    static float DeltaTime();
    static bool Paused();
    // A pause (or its release) under the default name, without stacking.
    static void SetPaused(bool paused);
    static void Pause(bool a_bPause, bool a_bStackUpSamePause);
    // Pausing pushes the name (moving an earlier push of it to the top unless stacking, so that it
    // stands once); releasing removes its last push. A release of a name that is not on the stack
    // changes nothing and tells nobody.
    static void Pause(const std::string& a_rPauseName, bool a_bPause, bool a_bStackUpSamePause);
    static bool IsTheCurrentPauseName(const std::string& a_rPauseName);
    static bool ContainsTheCurrentPauseName(const std::vector<std::string>& a_rPauseNames);

    // The last name pushed; meaningful only while paused.
    std::string GetCurrentPauseName() const;
    const std::vector<std::string>& PauseNamesStack() const { return pauseNamesStack_; }

    // After a quit no clock is built any more; a new run (a test) starts over.
    static void ForgetApplicationEnd() { ms_bApplicationEnd = false; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    // The live instance, built when there is none and the application is not quitting.
    static PauseClock* TryCreateInstanceIfNeeded();
    void DoPause(const std::string& name, bool pause, bool stackUpSamePause);
    static void OnPause(bool pause);

    float deltaTime_ = 0;
    float lastUpdateRealTime_ = 0;
    std::vector<std::string> pauseNamesStack_;
    bool paused_ = false;
    static inline bool ms_bApplicationEnd = false;
};

}  // namespace TimeKit
