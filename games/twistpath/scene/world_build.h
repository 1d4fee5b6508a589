#pragma once
// The 3D side of the scene: camera, sweeping light, background, the three stacked mazes with their wall
// pools and keepers, the shared ball pool and the keeper that follows the current maze.

#include <array>

namespace engine {
class Object;
class Renderer;
}  // namespace engine

namespace twistpath {

class Maze;
class Pool;

// The keepers' plates stand against the walls' faces, front and back. Thick, so that balls squeezed
// against them at a fast turn cannot be pushed through.
inline constexpr float kKeeperThickness = 4;

struct World {
    std::array<Maze*, 3> mazes{};
    Pool* ballsPool = nullptr;
    engine::Object* keeper = nullptr;
    engine::Renderer* background = nullptr;
};

World BuildWorld();

}  // namespace twistpath
