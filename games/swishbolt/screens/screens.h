#pragma once
// The game's screens, built under a canvas and wired into the screen controller.

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace swishbolt {

class UIManager;

// Builds the canvas with every screen and the screen controller on it.
UIManager* BuildScreens(engine::Camera* camera, engine::Object* perfectTextModel);

}  // namespace swishbolt
