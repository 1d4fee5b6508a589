#pragma once
// Frame-time smoothing: the counter the manager reads, and two debug overlays.

#include <vector>

#include "engine/core/component.h"

namespace swishbolt {

// Smoothed frame time, after each frame while the game is not paused.
class FPSCounter : public engine::Component {
public:
    float DeltaTime() const { return deltaTime_; }
    // 1 / the smoothed frame time; infinite before the first frame.
    float GetCurrentFPS() const;

    void OnLateUpdate() override;

private:
    float deltaTime_ = 0;
};

// Draws the smoothed frame time at the top of the screen.
class FPSDisplay : public engine::Component {
public:
    float DeltaTime() const { return deltaTime_; }
    void OnUpdate() override;

private:
    float deltaTime_ = 0;
};

// Counts the touches that began in the last second and draws the count.
class TapPerSecDisplay : public engine::Component {
public:
    float TapsPerSecond() const { return tapsPerSecond_; }
    void OnUpdate() override;

private:
    std::vector<float> taps_;
    float tapsPerSecond_ = 0;
};

}  // namespace swishbolt
