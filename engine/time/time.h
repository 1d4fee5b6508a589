#pragma once
// Frame time as game code reads it. Values belong to the live tree and the main thread, except
// GameTime, which any thread may read.

namespace engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;
    double levelLoadTime = 0;
    unsigned long long frameCount = 0;
    unsigned long long fixedStepCount = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixedStep = false;
};

class Time {
public:
    // Inside a fixed step these read the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float SmoothDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // process-wide, outlives scenes
    static float TimeSinceStartup();               // scaled
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static float TimeSinceLevelLoad();
    static unsigned long long FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // The scaled game time of the frame under way (TimeSinceStartup outside the fixed steps), safe to
    // read from any thread: what a worker compares with when it queues work for a game-time moment.
    static float GameTime();
    // The frame loop's: makes `seconds` what GameTime reads.
    static void PublishGameTime(double seconds);

    static TimeState& State();  // the running runtime's
};

}  // namespace engine
