#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// Stream used by the single-seed constructor; any odd increment would do, this one is fixed forever.
constexpr uint64_t kDefaultStream = 0x2545F4914F6CDD1DULL;
// 24 bits: every value maps exactly onto a float, and the largest onto 1.
constexpr float kUnitSteps = 16777215.0f;

}  // namespace

SeededRandom::SeededRandom(uint32_t seed) {
    Seed(seed);
}

SeededRandom::SeededRandom(uint64_t seed, uint64_t stream) {
    state_.state = 0;
    state_.increment = (stream << 1u) | 1u;
    NextUInt();
    state_.state += seed;
    NextUInt();
}

void SeededRandom::Seed(uint32_t seed) {
    *this = SeededRandom(uint64_t{seed}, kDefaultStream);
}

void SeededRandom::SetState(const State& state) {
    state_ = state;
    state_.increment |= 1u;  // an even increment would shorten the period
}

uint32_t SeededRandom::NextUInt() {
    uint64_t old = state_.state;
    state_.state = old * kMultiplier + state_.increment;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float SeededRandom::Value() {
    return static_cast<float>(NextUInt() >> 8u) / kUnitSteps;
}

float SeededRandom::Range(float a, float b) {
    float lo = std::min(a, b);
    float hi = std::max(a, b);
    // Rounding of lo + span * t can step past hi by an ulp.
    return std::clamp(lo + (hi - lo) * Value(), lo, hi);
}

int SeededRandom::Range(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    // Draws below the threshold would make the low values more likely.
    uint32_t threshold = (0u - span) % span;
    uint32_t draw;
    do {
        draw = NextUInt();
    } while (draw < threshold);
    return static_cast<int>(static_cast<int64_t>(a) + draw % span);
}

glm::vec2 SeededRandom::InsideUnitCircle() {
    // Rejection keeps to plain arithmetic, so every machine draws the same points.
    while (true) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 SeededRandom::InsideUnitSphere() {
    while (true) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec3 SeededRandom::OnUnitSphere() {
    while (true) {
        glm::vec3 p = InsideUnitSphere();
        float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points near the centre lose precision when scaled up.
        if (lengthSquared > 1e-4f) return p / std::sqrt(lengthSquared);
    }
}

namespace {
SeededRandom& HostGenerator() {
    static SeededRandom generator(std::random_device{}());
    return generator;
}
}  // namespace

void Random::Seed(uint32_t seed) {
    HostGenerator().Seed(seed);
}
SeededRandom::State Random::GetState() {
    return HostGenerator().GetState();
}
void Random::SetState(const SeededRandom::State& state) {
    HostGenerator().SetState(state);
}
float Random::Value() {
    return HostGenerator().Value();
}
float Random::Range(float a, float b) {
    return HostGenerator().Range(a, b);
}
int Random::Range(int a, int b) {
    return HostGenerator().Range(a, b);
}
glm::vec2 Random::InsideUnitCircle() {
    return HostGenerator().InsideUnitCircle();
}
glm::vec3 Random::InsideUnitSphere() {
    return HostGenerator().InsideUnitSphere();
}
glm::vec3 Random::OnUnitSphere() {
    return HostGenerator().OnUnitSphere();
}

}  // namespace engine
