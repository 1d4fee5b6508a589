#pragma once
// A maze of unit cubes, carved by a depth-first walk with backtracking from cell (1, 1) on a grid of
// width x height cells: 1 is a wall cell (a cube), 0 a path cell. A cell opens only where one of its
// coordinates is odd, it is still a wall and three of its four neighbours are walls, so the outer
// ring stays wall and every path cell joins the walk. The log gets a picture of the maze, one line
// per x column read along y. Stand-alone: the game's levels come from tile maps and the corridor
// generator.

#include <memory>
#include <random>
#include <stack>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Material;
}

namespace tintroll {

class MazeGenerator : public engine::Component {
public:
    static constexpr const char* kTooSmall = "Width and Height must be greater than 2 to make a maze";

    int width = 0;
    int height = 0;
    std::shared_ptr<engine::Material> brick;
    // [x][y].
    std::vector<std::vector<int>> Maze;
    std::vector<glm::vec3> pathMazes;
    std::string MazeString;

    static MazeGenerator* Instance() { return instance_.get(); }

    glm::vec2 CurrentTile() const { return _currentTile; }
    // Throws std::invalid_argument (kTooSmall) for a cell on or outside the outer ring.
    void SetCurrentTile(glm::vec2 cell);
    // Draws from the clock unless seeded here.
    void Seed(unsigned seed) { rnd_.seed(seed); }

    void MakeBlocks();
    std::vector<std::vector<int>> CreateMaze();
    std::vector<glm::vec2> GetValidNeighbors(glm::vec2 centerTile) const;
    bool HasThreeWallsIntact(glm::vec2 cell) const;
    bool IsInside(glm::vec2 p) const;

    void OnCreate() override;
    void OnStart() override;

private:
    int At(glm::vec2 p) const;

    std::stack<glm::vec2> _tiletoTry;
    const std::vector<glm::vec2> offsets{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    std::mt19937 rnd_;
    glm::vec2 _currentTile{0};
    static inline engine::Ref<MazeGenerator> instance_;
};

}  // namespace tintroll
