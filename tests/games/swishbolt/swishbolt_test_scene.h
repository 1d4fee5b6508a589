#pragma once
// What both Swishbolt fixtures do to a headless runtime: the games' shared set-up and lookups, and taps
// low on the field.

#include <glm/glm.hpp>

#include "engine/render/screen.h"
#include "games/game_test_scene.h"

namespace swishbolt::test {

using games_test::FindInScene;
using games_test::IsShownInScene;
using games_test::ResetHeadlessWorld;

// Where a field tap lands: low on the play field, where no control is.
inline glm::vec2 FieldTapPoint() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.2f};
}

}  // namespace swishbolt::test
