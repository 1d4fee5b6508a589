#pragma once
// Random numbers that are the same on every machine for the same seed: a hand-coded PCG32 (64-bit
// state, 32-bit output) with its own range reduction, never the standard library's distributions.
// Floats are drawn in [a, b], integers in [a, b).

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class SeededRandom {
public:
    struct State {
        uint64_t state = 0;
        uint64_t increment = 1;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit SeededRandom(uint32_t seed = 0);
    // Generators on different streams never share a sequence, whatever their seeds.
    SeededRandom(uint64_t seed, uint64_t stream);

    void Seed(uint32_t seed);
    State GetState() const { return state_; }
    void SetState(const State& state);

    uint32_t NextUInt();
    // In [0, 1], both ends included.
    float Value();
    // In [min(a, b), max(a, b)], both ends included.
    float Range(float a, float b);
    // In [a, b); a when b <= a. Uniform, without modulo bias.
    int Range(int a, int b);
    // Uniform inside (or on) the unit circle and the unit ball.
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    // Uniform on the unit sphere.
    glm::vec3 OnUnitSphere();

private:
    State state_;
};

// The host-wide generator. It starts from a seed of the machine's entropy; Seed fixes it (--seed).
class Random {
public:
    static void Seed(uint32_t seed);
    static SeededRandom::State GetState();
    static void SetState(const SeededRandom::State& state);

    static float Value();
    static float Range(float a, float b);
    static int Range(int a, int b);
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();
};

}  // namespace engine
