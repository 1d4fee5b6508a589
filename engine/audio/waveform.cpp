#include "engine/audio/waveform.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Polynomial correction of a unit jump at phase 0, spread over one sample on each side.
double JumpCorrection(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

float WaveSample(Waveform wave, double phase, double phaseStep) {
    phase = Wrap(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Triangle:
            if (phase < 0.25) return static_cast<float>(4.0 * phase);
            if (phase < 0.75) return static_cast<float>(2.0 - 4.0 * phase);
            return static_cast<float>(4.0 * phase - 4.0);
        case Waveform::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            v += JumpCorrection(phase, phaseStep) - JumpCorrection(Wrap(phase + 0.5), phaseStep);
            return static_cast<float>(v);
        }
        case Waveform::Saw: {
            // Shifted half a cycle so it starts at 0 like the others.
            const double p = Wrap(phase + 0.5);
            return static_cast<float>(2.0 * p - 1.0 - JumpCorrection(p, phaseStep));
        }
    }
    return 0.0f;
}

}  // namespace engine
