#pragma once
// Keeps the mixed output inside the ceiling without hard clipping: the gain drops at once on a
// peak that would cross the ceiling and recovers smoothly, both channels together so the stereo
// image holds. Quiet passages go through untouched.

namespace engine {

class SoftLimiter {
public:
    static constexpr float kCeiling = 0.98f;

    explicit SoftLimiter(int sampleRate = 48000, float releaseSeconds = 0.08f);
    void SetSampleRate(int sampleRate);

    // In place, interleaved stereo; non-finite samples become silence.
    void Process(float* stereo, int frames);
    float Gain() const { return gain_; }

private:
    float releaseSeconds_;
    float releaseCoefficient_ = 0;
    float gain_ = 1.0f;
};

}  // namespace engine
