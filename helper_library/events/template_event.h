#pragma once
// Typed events of one, two or three arguments, made in code or wired in scene data:
//
//   TemplateEvent<Tile, Tile> onPlayerMovementEndedEvent;
//   int token = onPlayerMovementEndedEvent.AddListener([](Tile from, Tile to) { ... });
//   onPlayerMovementEndedEvent.Invoke(from, to);
//
// Listening and raising are the engine's event: listeners may unsubscribe (themselves included)
// while it is raised, and one that throws is logged while the others run.

#include "engine/ui/ui_event.h"

namespace helper {

template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3)
class TemplateEvent : public engine::ui::Event<Args...> {};

}  // namespace helper
