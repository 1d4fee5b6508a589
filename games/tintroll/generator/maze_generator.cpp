/*
 * Carves a random maze when the component starts and builds a cube for each cell left as wall.
 * MakeBlocks prepares the grid, the current cell and the stack, and CreateMaze works on exactly
 * that shared state, so it depends on this preparation. Each step asks GetValidNeighbors for cells
 * to open, which relies on HasThreeWallsIntact to keep passages apart.
 */
#include "games/tintroll/generator/maze_generator.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/material.h"

namespace tintroll {

namespace {

const std::shared_ptr<engine::Mesh>& Cube() {
    static const auto mesh = std::make_shared<engine::Mesh>(engine::Mesh::Cube(1));
    return mesh;
}

}  // namespace

void MazeGenerator::OnCreate() {
    instance_ = this;
    // Overwrites any earlier seed, so a fixed seed has to be set after creation and before OnStart
    // builds the maze.
    rnd_.seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void MazeGenerator::OnStart() {
    try {
        // A size below 3 in either direction throws from SetCurrentTile before any cube is made,
        // so the failure ends as a log line.
        MakeBlocks();
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(e.what());
    }
}

void MazeGenerator::SetCurrentTile(glm::vec2 cell) {
    // With width 5, x may be 1 to 3; with width 2, even 1 is refused because it already lies on
    // the ring.
    if (cell.x < 1 || cell.x >= static_cast<float>(width - 1) || cell.y < 1 || cell.y >= static_cast<float>(height - 1))
        throw std::invalid_argument(kTooSmall);
    _currentTile = cell;
}

int MazeGenerator::At(glm::vec2 p) const {
    // Does no range check of its own; callers test IsInside first.
    return Maze[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)];
}

bool MazeGenerator::IsInside(glm::vec2 p) const {
    return p.x >= 0 && p.x < static_cast<float>(width) && p.y >= 0 && p.y < static_cast<float>(height);
}

void MazeGenerator::MakeBlocks() {
    Maze.assign(static_cast<size_t>(std::max(width, 0)), std::vector<int>(static_cast<size_t>(std::max(height, 0)), 1));
    SetCurrentTile({1, 1});
    _tiletoTry = {};
    // The start is pushed here and again on the first step. The loop ends as soon as the stack is
    // empty, so this extra copy lets the start's other neighbours be tried after the walk has come
    // back to it.
    _tiletoTry.push(_currentTile);
    Maze = CreateMaze();
    MazeString.clear();
    pathMazes.clear();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // A 3 x 3 grid opens only its centre and gives the lines XXX, X0X, XXX.
            if (Maze[static_cast<size_t>(x)][static_cast<size_t>(y)] == 1) {
                MazeString += "X";
                engine::Object* cube = engine::Object::Create("Cube", &object());
                cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(Cube());
                auto* renderer = cube->AddComponent<engine::MeshRenderer>();
                if (brick) renderer->SetSharedMaterial(brick);
                const glm::vec3 scale = cube->transform().LocalScale();
                cube->transform().SetPosition({static_cast<float>(x) * scale.x, 0, static_cast<float>(y) * scale.z});
            } else {
                MazeString += "0";
                pathMazes.push_back({static_cast<float>(x), 0, static_cast<float>(y)});
            }
        }
        MazeString += "\n";
    }
    engine::Log::Info(MazeString);
}

std::vector<std::vector<int>> MazeGenerator::CreateMaze() {
    while (!_tiletoTry.empty()) {
        Maze[static_cast<size_t>(_currentTile.x)][static_cast<size_t>(_currentTile.y)] = 0;
        const std::vector<glm::vec2> neighbors = GetValidNeighbors(_currentTile);
        if (neighbors.empty()) {
            // Dead end: step back one cell and test it again, since it may still have another way
            // out.
            _currentTile = _tiletoTry.top();
            _tiletoTry.pop();
        } else {
            _tiletoTry.push(_currentTile);
            std::uniform_int_distribution<size_t> pick(0, neighbors.size() - 1);
            _currentTile = neighbors[pick(rnd_)];
        }
    }
    engine::Log::Info("Maze Generated ...");
    return Maze;
}

std::vector<glm::vec2> MazeGenerator::GetValidNeighbors(glm::vec2 centerTile) const {
    std::vector<glm::vec2> valid;
    for (const glm::vec2& offset : offsets) {
        const glm::vec2 n = centerTile + offset;
        // Cells with both coordinates even never open and stay as pillars between passages.
        const bool odd = static_cast<int>(n.x) % 2 == 1 || static_cast<int>(n.y) % 2 == 1;
        if (odd && IsInside(n) && At(n) == 1 && HasThreeWallsIntact(n)) valid.push_back(n);
    }
    return valid;
}

bool MazeGenerator::HasThreeWallsIntact(glm::vec2 cell) const {
    int walls = 0;
    for (const glm::vec2& offset : offsets) {
        const glm::vec2 n = cell + offset;
        // Neighbours outside the grid do not count as walls. From (1, 1), the ring cell (1, 0) has
        // only (0, 0) and (2, 0) as walls, so it counts 2 and is refused, while (1, 2) in a 5 x 5
        // grid counts 3 and may open.
        if (IsInside(n) && At(n) == 1) ++walls;
    }
    return walls == 3;
}

}  // namespace tintroll
