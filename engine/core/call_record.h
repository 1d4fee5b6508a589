#pragma once
// The records the stand-in services keep of their calls (adverts, haptics, URLs, game services), for
// tests and replays to read: only the latest ones are kept, so that a long session does not grow
// with every call it makes.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Records kept at least; a record holds up to twice as many before its oldest half goes.
inline constexpr size_t kCallsKept = 1024;

template <class T>
void AppendRecord(std::vector<T>& records, T call) {
    if (records.size() >= 2 * kCallsKept)
        records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(kCallsKept));
    records.push_back(std::move(call));
}

}  // namespace engine
