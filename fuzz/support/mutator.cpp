/*
 * Builds a new input by editing a copy of a randomly picked corpus entry in place. Next picks the
 * entry and the number of edits, and MutateOnce draws one of ten kinds for each, leaving the
 * longer ones to helpers. The choices come from Draw, which advances state_, so adding, dropping
 * or reordering a draw changes what a seed produces from there on. The corpus is held by reference
 * and must outlive the mutator.
 */
#include "fuzz/support/mutator.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace fuzz {
namespace {

// What readers of numbers, lists and markup most often get wrong; the numbers first.
constexpr size_t kNumberTokens = 12;
// ReplaceNumber draws from the first kNumberTokens entries, so a number added to that group must
// raise the constant too. The NUL entry states its length, since a plain literal would read as
// empty.
constexpr std::string_view kTokens[] = {
    "0",   "-1",   "-0",  "1e39", "-1e39", "nan",  "inf", "-inf", "2147483647", "-2147483648", "4294967296",
    "99999999999999999999", "0x7f", "1e-45", "\n", "\r\n", ",",  "=",   "*",   "\"",  "<",   "/>",
    "&#0;", "\t",  " ",   ":",   ";",   "#",   "\xff", "\xef\xbb\xbf",  std::string_view("\0", 1),
};

bool IsDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace

uint64_t Mutator::Draw() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Mutator::Bytes Mutator::Next() {
    Bytes bytes = corpus_.empty() ? Bytes{} : corpus_[Below(corpus_.size())];
    const size_t count = 1 + Below(5);
    for (size_t i = 0; i < count; ++i) MutateOnce(bytes);
    // Clipped only after the last edit: one repeat edit can add 300 * 64 = 19200 bytes, so the
    // buffer may pass the limit in between.
    if (bytes.size() > kMaxBytes) bytes.resize(kMaxBytes);
    return bytes;
}

void Mutator::InsertAt(Bytes& bytes, size_t at, const uint8_t* from, size_t count) {
    const Bytes copy(from, from + count);  // `from` may point into `bytes`
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
}

// Needs a non-empty `bytes`, as Below(0) would divide by zero. The range stays inside: with 10
// bytes, start 8 and most 16, the length is 1 or 2.
void Mutator::PickRange(const Bytes& bytes, size_t most, size_t& start, size_t& length) {
    start = Below(bytes.size());
    length = 1 + Below(std::min(most, bytes.size() - start));
}

// A run of digits becomes another number, as readers of counts and sizes meet them.
bool Mutator::ReplaceNumber(Bytes& bytes) {
    std::vector<size_t> starts;
    // A sign is not part of the run: in "12,-345" the starts are 0 and 4, and putting -1 at 4
    // gives "12,--1".
    for (size_t i = 0; i < bytes.size(); ++i)
        if (IsDigit(bytes[i]) && (i == 0 || !IsDigit(bytes[i - 1]))) starts.push_back(i);
    if (starts.empty()) return false;
    const size_t start = starts[Below(starts.size())];
    size_t end = start;
    while (end < bytes.size() && IsDigit(bytes[end])) ++end;
    const std::string_view token = kTokens[Below(kNumberTokens)];
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.begin() + static_cast<std::ptrdiff_t>(end));
    InsertAt(bytes, start, reinterpret_cast<const uint8_t*>(token.data()), token.size());
    return true;
}

bool Mutator::SwapLines(Bytes& bytes) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == '\n') starts.push_back(i + 1);
    if (starts.size() < 2) return false;
    const size_t a = Below(starts.size()), b = Below(starts.size());
    auto lineAt = [&](size_t k) {
        const size_t end = k + 1 < starts.size() ? starts[k + 1] : bytes.size();
        return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(starts[k]),
                     bytes.begin() + static_cast<std::ptrdiff_t>(end));
    };
    const Bytes line = lineAt(a);
    // The line copied over another one's place: lines are repeated, dropped or moved.
    const Bytes other = lineAt(b);
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(starts[b]),
                bytes.begin() + static_cast<std::ptrdiff_t>(starts[b] + other.size()));
    InsertAt(bytes, starts[b], line.data(), line.size());
    return true;
}

void Mutator::MutateOnce(Bytes& bytes) {
    const size_t kind = Below(10);
    // Kinds 0 to 6 need at least one byte to pick from, so an empty input gets a token instead;
    // kinds 7 to 9 accept an empty input.
    if (bytes.empty() && kind < 7) {
        const std::string_view token = kTokens[Below(std::size(kTokens))];
        InsertAt(bytes, 0, reinterpret_cast<const uint8_t*>(token.data()), token.size());
        return;
    }
    size_t start = 0, length = 0;
    switch (kind) {
        case 0:
            bytes[Below(bytes.size())] ^= static_cast<uint8_t>(1u << Below(8));
            break;
        case 1:
            bytes[Below(bytes.size())] = static_cast<uint8_t>(Draw());
            break;
        case 2:
            PickRange(bytes, 16, start, length);
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                        bytes.begin() + static_cast<std::ptrdiff_t>(start + length));
            break;
        case 3:
            // A range repeated, up to a few hundred times: long lines, deep nesting, big counts.
            PickRange(bytes, 64, start, length);
            // Three times in four this makes one copy, otherwise 1 to 300. The address is taken
            // anew each time because an insert may move the buffer; the range is again found at
            // start.
            for (size_t n = 1 + (Below(4) == 0 ? Below(300) : 0); n > 0; --n)
                InsertAt(bytes, start, bytes.data() + start, length);
            break;
        case 4:
            PickRange(bytes, 64, start, length);
            InsertAt(bytes, Below(bytes.size() + 1), bytes.data() + start, length);
            break;
        case 5:
            if (!ReplaceNumber(bytes)) bytes[Below(bytes.size())] = static_cast<uint8_t>('0' + Below(10));
            break;
        case 6:
            if (!SwapLines(bytes)) bytes.resize(Below(bytes.size()));
            break;
        case 7: {
            const std::string_view token = kTokens[Below(std::size(kTokens))];
            InsertAt(bytes, Below(bytes.size() + 1), reinterpret_cast<const uint8_t*>(token.data()), token.size());
            break;
        }
        case 8: {
            if (corpus_.empty()) break;
            const Bytes& other = corpus_[Below(corpus_.size())];
            if (other.empty()) break;
            PickRange(other, 256, start, length);
            InsertAt(bytes, Below(bytes.size() + 1), other.data() + start, length);
            break;
        }
        default:
            // Below(size + 1) may keep the full length, and stays valid for an empty input.
            bytes.resize(Below(bytes.size() + 1));
            break;
    }
}

}  // namespace fuzz
