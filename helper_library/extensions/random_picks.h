#pragma once
// Random picks from arrays, lists and dictionaries (a dictionary gives a key-value pair, counted in
// its own order), and a coin flip. Each pick takes exactly one draw below the collection's size, so
// a seeded generator gives the same picks for the same seed. An empty collection takes no draw: it
// is logged and the pick is the element type's empty value (none for handles and pointers).

#include <iterator>
#include <ranges>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "helper_library/extensions/random_draw.h"

namespace helper::Extensions {

namespace detail {

template <std::ranges::forward_range C>
std::ranges::range_value_t<C> ElementAt(const C& items, int index) {
    return *std::ranges::next(std::ranges::begin(items), index);
}

template <std::ranges::forward_range C>
bool IsEmptyPick(const C& items) {
    if (!std::ranges::empty(items)) return false;
    engine::Log::Error("GetRandomElement of an empty collection: there is nothing to pick");
    return true;
}

}  // namespace detail

// With the host's shared generator.
template <std::ranges::forward_range C>
std::ranges::range_value_t<C> GetRandomElement(const C& items) {
    if (detail::IsEmptyPick(items)) return {};
    return detail::ElementAt(items, engine::Random::Range(0, static_cast<int>(std::ranges::distance(items))));
}

// With a given generator (targetRandom).
template <std::ranges::forward_range C, class Rng>
std::ranges::range_value_t<C> GetRandomElement(const C& items, Rng& targetRandom) {
    if (detail::IsEmptyPick(items)) return {};
    return detail::ElementAt(items, DrawBelow(targetRandom, static_cast<int>(std::ranges::distance(items))));
}

// True when the draw below 100 is 50 or more.
template <class Rng>
bool NextBool(Rng& random) {
    return DrawBelow(random, 100) >= 50;
}

}  // namespace helper::Extensions
