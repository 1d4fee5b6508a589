#pragma once
// A slot of a grid: x grows to the right, y upward.

#include <cstddef>
#include <functional>
#include <string>

namespace swishbolt {

struct Position {
    int x = 0;
    int y = 0;

    friend bool operator==(const Position&, const Position&) = default;
    Position operator+(const Position& other) const { return {x + other.x, y + other.y}; }
    Position operator*(int factor) const { return {x * factor, y * factor}; }
    // "[Position] (x, y)", the form the grid's log lines use.
    std::string ToString() const;
};

}  // namespace swishbolt

template <>
struct std::hash<swishbolt::Position> {
    std::size_t operator()(const swishbolt::Position& p) const noexcept {
        return std::hash<long long>()((static_cast<long long>(p.x) << 32) ^ static_cast<unsigned>(p.y));
    }
};
