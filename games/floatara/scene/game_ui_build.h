#pragma once
// The scene's canvas: score and level displays, title and results panels, the continue offer, the
// debug level select, the music and back buttons, the start button and the death flash.

#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace floatara {

class FloataraGameController;
class GameUIController;
class ScoreController;

struct GameCanvas {
    engine::Object* canvas = nullptr;
    engine::Object* startButton = nullptr;
    engine::Object* flash = nullptr;
    engine::Object* levelText = nullptr;
};

// Builds the canvas and wires its objects into the controllers.
GameCanvas BuildGameCanvas(FloataraGameController& game, GameUIController& ui, ScoreController& score);

}  // namespace floatara
