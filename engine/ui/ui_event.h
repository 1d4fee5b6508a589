#pragma once
// The widgets raise the engine's callback lists (engine/core/event.h).

#include "engine/core/event.h"

namespace engine::ui {

using engine::Event;

}  // namespace engine::ui
