#pragma once
// Mutations of a corpus drawn from a seed, the same on every machine and compiler: bit flips, bytes
// and numbers a reader must be wary of, cut, copied and repeated ranges, ranges spliced in from other
// inputs, lines swapped and inputs cut short, a few at a time.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

class Mutator {
public:
    using Bytes = std::vector<uint8_t>;

    Mutator(const std::vector<Bytes>& corpus, uint64_t seed) : corpus_(corpus), state_(seed) {}

    // A corpus input with one to five mutations; never longer than kMaxBytes.
    Bytes Next();

    static constexpr size_t kMaxBytes = 64 * 1024;

private:
    // Splitmix64: a fixed sequence for a seed, unlike the standard distributions.
    uint64_t Draw();
    // In [0, n); n > 0.
    size_t Below(size_t n) { return static_cast<size_t>(Draw() % n); }
    void MutateOnce(Bytes& bytes);
    void InsertAt(Bytes& bytes, size_t at, const uint8_t* from, size_t count);
    // A range of `bytes`: its start and length, at most `most` long.
    void PickRange(const Bytes& bytes, size_t most, size_t& start, size_t& length);
    bool ReplaceNumber(Bytes& bytes);
    bool SwapLines(Bytes& bytes);

    const std::vector<Bytes>& corpus_;
    uint64_t state_;
};

}  // namespace fuzz
