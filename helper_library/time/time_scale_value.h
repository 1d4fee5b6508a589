#pragma once
// A time scale that eases from a start power to a target power over a period of real time.

namespace helper {

class TimeScaleValue {
public:
    // Jumps to a fixed power: no ease.
    void OrderTimeScale(float desiredPower);
    // Eases from startPower to normalPower over period seconds of real time; a period that is not
    // positive jumps to normalPower at once.
    void OrderTimeScale(float startPower, float normalPower, float period);
    // Advances the ease by this frame's real length; true when an ease was running, the frame it
    // ends included.
    bool OnUpdate();
    float Power() const { return curPower_; }
    bool IsEasing() const { return lerpingTimeScale_; }

private:
    float curPower_ = 1;
    float desPower_ = 1;
    float startPower_ = 1;
    float period_ = 0;
    float curTime_ = 0;
    bool lerpingTimeScale_ = false;
};

}  // namespace helper
