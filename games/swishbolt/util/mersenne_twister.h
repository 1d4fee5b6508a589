#pragma once
// The MT19937 generator with its published seeding and tempering, and the range helpers built on it.
// Argument errors are thrown to the caller: they are programming faults, not player input.

#include <array>
#include <cstdint>
#include <span>

namespace swishbolt {

class MersenneTwister {
public:
    static constexpr int kN = 624;
    static constexpr int kM = 397;
    static constexpr std::uint32_t kMatrixA = 0x9908b0dfu;
    static constexpr std::uint32_t kUpperMask = 0x80000000u;
    static constexpr std::uint32_t kLowerMask = 0x7fffffffu;
    static constexpr std::uint32_t kTemperingMaskB = 0x9d2c5680u;
    static constexpr std::uint32_t kTemperingMaskC = 0xefc60000u;
    static constexpr double k53BitMax = 9007199254740991.0;  // 2^53 - 1
    static constexpr double kInverse53BitMax = 1.0 / k53BitMax;
    static constexpr double k53BitOne = 9007199254740992.0;  // 2^53
    static constexpr double kInverse53BitOne = 1.0 / k53BitOne;

    // Seeded from the platform's default source.
    MersenneTwister();
    // The seed is taken as an unsigned value.
    explicit MersenneTwister(int seed);
    // The reference initialisation by an array; an empty key throws std::invalid_argument.
    explicit MersenneTwister(std::span<const int> initKey);
    virtual ~MersenneTwister() = default;

    virtual int Next();
    // minValue >= maxValue throws std::out_of_range.
    virtual int Next(int minValue, int maxValue);
    // A negative maxValue throws std::out_of_range; 0 and 1 give 0.
    virtual int Next(int maxValue);
    // In [0, 1).
    virtual double NextDouble();
    // Each byte is Next(256); a missing buffer throws std::invalid_argument.
    virtual void NextBytes(std::span<std::uint8_t> buffer);
    virtual std::uint32_t NextUInt32();
    virtual std::uint32_t NextUInt32(std::uint32_t maxValue);
    // minValue >= maxValue throws std::out_of_range.
    virtual std::uint32_t NextUInt32(std::uint32_t minValue, std::uint32_t maxValue);

    // In [0, 1] when includeOne.
    double NextDouble(bool includeOne);
    // In (0, 1): never 0.
    double NextDoublePositive();
    float NextSingle();
    float NextSingle(bool includeOne);
    float NextSinglePositive();

private:
    void Init(std::uint32_t seed);
    void InitByArray(std::span<const int> key);
    std::uint32_t GenerateUInt();
    std::uint64_t Next53Bits();

    std::array<std::uint32_t, kN> mt_{};
    std::uint16_t mti_ = kN + 1;
};

}  // namespace swishbolt
