/*
 * Generates repeatable pseudo-random numbers from a state of 624 words. The constructors fill the
 * state and leave mti_ at its end, so the first draw renews all of it. Numbers come from
 * GenerateUInt, directly or through Next53Bits, and the helpers scale them to a range. The helpers
 * use up different amounts, one word for NextUInt32 but two for NextDouble, so swapping one for
 * another shifts everything drawn afterwards.
 */
#include "games/swishbolt/util/mersenne_twister.h"

#include <random>
#include <stdexcept>

namespace swishbolt {

MersenneTwister::MersenneTwister() : MersenneTwister(static_cast<int>(std::random_device{}())) {}

MersenneTwister::MersenneTwister(int seed) {
    Init(static_cast<std::uint32_t>(seed));
}

MersenneTwister::MersenneTwister(std::span<const int> initKey) {
    if (initKey.empty()) throw std::invalid_argument("initKey");
    InitByArray(initKey);
}

void MersenneTwister::Init(std::uint32_t seed) {
    mt_[0] = seed;
    // The member itself is the loop counter: it ends at kN, which marks the state as used up and
    // makes the next GenerateUInt renew it.
    for (mti_ = 1; mti_ < kN; ++mti_)
        mt_[mti_] = 1812433253u * (mt_[mti_ - 1] ^ (mt_[mti_ - 1] >> 30)) + mti_;
}

void MersenneTwister::InitByArray(std::span<const int> key) {
    Init(19650218u);
    std::size_t i = 1, j = 0;
    std::size_t length = key.size();
    // Takes as many steps as the longer of key and state, so a long key is read to its end and a
    // short one repeats: three elements are gone through 208 times.
    for (std::size_t k = length > kN ? length : kN; k > 0; --k) {
        mt_[i] = (mt_[i] ^ ((mt_[i - 1] ^ (mt_[i - 1] >> 30)) * 1664525u)) +
                 static_cast<std::uint32_t>(key[j]) + static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        if (i >= kN) {
            // Each step reads the word before it, so the last word is copied to slot 0 to carry
            // the chain across the wrap.
            mt_[0] = mt_[kN - 1];
            i = 1;
        }
        if (j >= length) j = 0;
    }
    for (std::size_t k = kN - 1; k > 0; --k) {
        mt_[i] = (mt_[i] ^ ((mt_[i - 1] ^ (mt_[i - 1] >> 30)) * 1566083941u)) - static_cast<std::uint32_t>(i);
        ++i;
        if (i >= kN) {
            mt_[0] = mt_[kN - 1];
            i = 1;
        }
    }
    // Guarantees a state that is not all zero, from which the generator would produce nothing but
    // zeros.
    mt_[0] = 0x80000000u;
}

std::uint32_t MersenneTwister::GenerateUInt() {
    static constexpr std::uint32_t kMag01[2] = {0, kMatrixA};
    // Renews the state in place in three parts, so that the index kM ahead stays within the array.
    // From k = 227 on it wraps to words already renewed, starting with mt_[0], and the final word
    // pairs with mt_[0] as its successor.
    if (mti_ >= kN) {
        int k = 0;
        for (; k < kN - kM; ++k) {
            std::uint32_t y = (mt_[k] & kUpperMask) | (mt_[k + 1] & kLowerMask);
            mt_[k] = mt_[k + kM] ^ (y >> 1) ^ kMag01[y & 1u];
        }
        for (; k < kN - 1; ++k) {
            std::uint32_t y = (mt_[k] & kUpperMask) | (mt_[k + 1] & kLowerMask);
            mt_[k] = mt_[k + (kM - kN)] ^ (y >> 1) ^ kMag01[y & 1u];
        }
        std::uint32_t y = (mt_[kN - 1] & kUpperMask) | (mt_[0] & kLowerMask);
        mt_[kN - 1] = mt_[kM - 1] ^ (y >> 1) ^ kMag01[y & 1u];
        mti_ = 0;
    }
    std::uint32_t y = mt_[mti_++];
    // Tempering scrambles only the returned copy; the stored word stays as the recurrence needs
    // it.
    y ^= y >> 11;
    y ^= (y << 7) & kTemperingMaskB;
    y ^= (y << 15) & kTemperingMaskC;
    y ^= y >> 18;
    return y;
}

std::uint64_t MersenneTwister::Next53Bits() {
    // Keeps 27 bits of one draw and 26 of the next. Multiplying by 67108864, which is 2^26, places
    // the first above the second, for at most 2^53 - 1, which a double holds exactly.
    std::uint64_t a = GenerateUInt() >> 5;
    std::uint64_t b = GenerateUInt() >> 6;
    return a * 67108864u + b;
}

std::uint32_t MersenneTwister::NextUInt32() {
    return GenerateUInt();
}

std::uint32_t MersenneTwister::NextUInt32(std::uint32_t maxValue) {
    return static_cast<std::uint32_t>(static_cast<double>(GenerateUInt()) * maxValue / 4294967295.0);
}

std::uint32_t MersenneTwister::NextUInt32(std::uint32_t minValue, std::uint32_t maxValue) {
    if (minValue >= maxValue) throw std::out_of_range("minValue");
    return static_cast<std::uint32_t>(
        static_cast<double>(GenerateUInt()) * (maxValue - minValue) / 4294967295.0 + minValue);
}

int MersenneTwister::Next() {
    // The bound is exclusive, so the largest result is 2147483646.
    return Next(2147483647);
}

int MersenneTwister::Next(int maxValue) {
    if (maxValue < 0) throw std::out_of_range("maxValue");
    // Returns before drawing, so these bounds leave the sequence where it was.
    if (maxValue <= 1) return 0;
    return static_cast<int>(NextDouble() * maxValue);
}

int MersenneTwister::Next(int minValue, int maxValue) {
    if (minValue >= maxValue) throw std::out_of_range("minValue");
    // Next(5, 8) gives 5, 6 or 7. The width must fit in an int. The inner call is virtual, so
    // overriding Next(int) changes this method and NextBytes too.
    return minValue + Next(maxValue - minValue);
}

void MersenneTwister::NextBytes(std::span<std::uint8_t> buffer) {
    if (buffer.data() == nullptr) throw std::invalid_argument("buffer");
    for (std::uint8_t& b : buffer) b = static_cast<std::uint8_t>(Next(256));
}

double MersenneTwister::NextDouble() {
    return static_cast<double>(Next53Bits()) * kInverse53BitOne;
}

double MersenneTwister::NextDouble(bool includeOne) {
    // Dividing by 2^53 - 1 instead of 2^53 lets the largest draw come out as exactly 1.
    return includeOne ? static_cast<double>(Next53Bits()) * kInverse53BitMax : NextDouble();
}

double MersenneTwister::NextDoublePositive() {
    return (static_cast<double>(Next53Bits()) + 0.5) * kInverse53BitMax;
}

float MersenneTwister::NextSingle() {
    return static_cast<float>(NextDouble());
}

float MersenneTwister::NextSingle(bool includeOne) {
    return static_cast<float>(NextDouble(includeOne));
}

float MersenneTwister::NextSinglePositive() {
    return static_cast<float>(NextDoublePositive());
}

}  // namespace swishbolt
