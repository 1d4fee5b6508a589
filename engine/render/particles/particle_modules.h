#pragma once
// The settings of a particle system, grouped as the system exposes them.

#include <vector>

#include "engine/render/particles/min_max.h"

namespace engine {

// Local: particles move with the system's object. World: once born they stay where they are.
enum class ParticleSimulationSpace { Local, World };

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMain {
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    // Start values are read at the system's time in its cycle (0..1) with a random pick each.
    MinMaxCurve startDelay = 0;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxCurve startRotation = 0;         // degrees
    MinMaxCurve startAngularVelocity = 0;  // degrees per second
    MinMaxGradient startColor;
    // Times 9.81 units per second squared, downwards in the world.
    float gravityModifier = 0;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    // Plays each time the object is activated (or the component enabled); pooled effects rely on it.
    bool playOnEnable = true;
    int maxParticles = 1000;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int minCount = 30;
    int maxCount = 30;
    int cycles = 1;  // 0: repeats every interval until the cycle ends
    float interval = 0.01f;
    float probability = 1;

    ParticleBurst() = default;
    ParticleBurst(float t, int count) : time(t), minCount(count), maxCount(count) {}
    ParticleBurst(float t, int min, int max) : time(t), minCount(min), maxCount(max) {}
};

struct ParticleEmission {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    MinMaxGradient color;  // multiplies the start colour
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    MinMaxCurve size = 1;  // multiplies the start size
};

}  // namespace engine
