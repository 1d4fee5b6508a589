#pragma once
// Oscillator shapes for synthesised clips.

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw };

// One sample at phase (in cycles, [0, 1)), starting at 0 and rising like a sine. phaseStep is the
// phase advance per sample; square and saw use it to round their jumps so they do not alias.
float WaveSample(Waveform wave, double phase, double phaseStep);

}  // namespace engine
