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

struct World {
    std::array<Maze*, 3> mazes{};
    Pool* ballsPool = nullptr;
    engine::Object* keeper = nullptr;
    engine::Renderer* background = nullptr;
};

World BuildWorld();

}  // namespace twistpath
