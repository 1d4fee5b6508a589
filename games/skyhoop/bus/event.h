#pragma once
// The eight moments of a game that the bus tells every subscriber about, and the kinds of game over.

#include <array>
#include <cstdint>
#include <string_view>

namespace skyhoop {

enum class Event : int { NewGame, StartGame, PassHoop, Pause, Unpause, GameOver, Continue, BackToMenu };
inline constexpr int kEventCount = 8;
inline constexpr std::array<Event, kEventCount> kEvents{Event::NewGame,  Event::StartGame, Event::PassHoop,
                                                        Event::Pause,    Event::Unpause,   Event::GameOver,
                                                        Event::Continue, Event::BackToMenu};

// The argument of the game-over event.
enum class GameOverType : int { Success, CanContinue, Fail };

std::string_view EventName(Event event);

// A set of events, usable in constant expressions.
class EventSet {
public:
    constexpr EventSet() = default;
    constexpr bool Has(Event e) const { return (bits_ >> static_cast<int>(e)) & 1u; }
    constexpr EventSet With(Event e) const { return EventSet(bits_ | Bit(e)); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr friend EventSet operator|(EventSet a, EventSet b) { return EventSet(a.bits_ | b.bits_); }
    constexpr friend bool operator==(EventSet, EventSet) = default;

private:
    constexpr explicit EventSet(std::uint8_t bits) : bits_(bits) {}
    static constexpr std::uint8_t Bit(Event e) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(e));
    }
    std::uint8_t bits_ = 0;
};

}  // namespace skyhoop
