#pragma once
// The game's screens, built under a canvas and wired into the screen controller.

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace swishbolt {

class UIManager;

// The canvas's reference: every screen is laid out in these units.
inline constexpr glm::vec2 kScreensReference{360, 640};

// Builds the canvas with every screen and the screen controller on it.
UIManager* BuildScreens(engine::Camera* camera, engine::Object* perfectTextModel);

}  // namespace swishbolt
