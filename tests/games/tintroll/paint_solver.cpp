/*
 * Models a maze as a graph whose nodes are the cells where a sliding ball stops and whose edges
 * are its slides. MazeOf first copies the game's tiles into flat arrays, and everything after that
 * works on the copy. Examine explores the graph from one start to tell what can be painted and
 * whether the ball can get stuck; PaintingSlides builds an actual route by repeated search for the
 * nearest unpainted cell. Both expect a floor cell as start, which StartOf can supply.
 */
#include "paint_solver.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>

#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tile_array.h"
#include "games/tintroll/grid/tile_data.h"

namespace tintroll::test {

using helper::EDirection;

namespace {

// None is left out because a slide that never leaves its cell would not end. The order settles
// ties between equally short routes, so a maze gives the same slides each time.
constexpr EDirection kMoves[] = {EDirection::Up, EDirection::Down, EDirection::Right, EDirection::Left};

Cell Step(Cell c, EDirection d) {
    switch (d) {
        case EDirection::Up: return {c.x, c.y + 1};
        case EDirection::Down: return {c.x, c.y - 1};
        case EDirection::Right: return {c.x + 1, c.y};
        case EDirection::Left: return {c.x - 1, c.y};
        case EDirection::None: break;
    }
    return c;
}

// The cells a slide crosses, the start included; its last one is where it stops.
std::vector<Cell> Slide(const Maze& maze, Cell from, EDirection d) {
    std::vector<Cell> path{from};
    // Floor is false outside the grid, so the edge stops a slide like a wall.
    for (Cell next = Step(from, d); maze.Floor(next.x, next.y); next = Step(next, d)) path.push_back(next);
    return path;
}

// Matches the layout of the Maze arrays: with height 4, (2, 1) is 2 * 4 + 1 = 9, and 9 / 4 and 9 %
// 4 give the cell back.
int Key(const Maze& maze, Cell c) {
    return c.x * maze.height + c.y;
}

}  // namespace

int Maze::FloorCount() const {
    return static_cast<int>(std::count(floor.begin(), floor.end(), 1));
}

Maze MazeOf(const TileDataGrid& tiles) {
    Maze maze;
    maze.width = tiles.Width();
    maze.height = tiles.Height();
    for (int x = 0; x < maze.width; ++x)
        for (int y = 0; y < maze.height; ++y) {
            maze.floor.push_back(tiles(x, y).IsFree);
            maze.gem.push_back(tiles(x, y).SpawnWithGem);
        }
    maze.painted.assign(maze.floor.size(), 0);
    return maze;
}

Maze MazeOf(const TileArray& tiles) {
    Maze maze;
    maze.width = tiles.Width();
    maze.height = tiles.Height();
    for (int x = 0; x < maze.width; ++x)
        for (int y = 0; y < maze.height; ++y) {
            // A null tile counts as wall, unpainted and without gem, which keeps the three arrays
            // equally long.
            const Tile* t = tiles.At(x, y);
            maze.floor.push_back(t && t->IsFree());
            maze.painted.push_back(t && t->IsPainted());
            maze.gem.push_back(t && t->SpawnWithGem());
        }
    return maze;
}

std::optional<Cell> StartOf(const Maze& maze) {
    for (bool gemFree : {true, false})
        for (int x = 0; x < maze.width; ++x)
            for (int y = 0; y < maze.height; ++y)
                if (maze.Floor(x, y) && !(gemFree && maze.gem[Key(maze, {x, y})])) return Cell{x, y};
    return std::nullopt;
}

Painting Examine(const Maze& maze, Cell start) {
    std::set<int> painted{Key(maze, start)};
    std::map<int, std::vector<int>> ends;
    std::vector<Cell> todo{start};
    std::set<int> stops{Key(maze, start)};
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        // Adds an entry even for a stop with no way out, so that ends has every stop as a key.
        auto& out = ends[Key(maze, c)];
        for (EDirection d : kMoves) {
            const std::vector<Cell> path = Slide(maze, c, d);
            if (path.size() == 1) continue;
            for (Cell p : path) painted.insert(Key(maze, p));
            out.push_back(Key(maze, path.back()));
            if (stops.insert(Key(maze, path.back())).second) todo.push_back(path.back());
        }
    }
    Painting result;
    result.stops = static_cast<int>(stops.size());
    result.whole = static_cast<int>(painted.size()) == maze.FloorCount();
    std::set<int> back{Key(maze, start)};
    // Works backward: each round adds stops with a slide into the set, until a round adds none.
    // What is left out cannot return to the start.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [from, to] : ends)
            if (!back.count(from) && std::any_of(to.begin(), to.end(), [&](int e) { return back.count(e) > 0; }))
                grew = back.insert(from).second;
    }
    result.noTraps = back.size() == stops.size();
    // Closed sets: a stop whose every reachable stop reaches it back lies in a closed set; check
    // what the slides from within it paint.
    auto reach = [&](int from) {
        std::set<int> seen{from};
        std::vector<int> stack{from};
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            for (int e : ends[c])
                if (seen.insert(e).second) stack.push_back(e);
        }
        return seen;
    };
    result.neverStuck = true;
    for (int s : stops) {
        const std::set<int> mine = reach(s);
        // With slides A to B, B to C and C to B, A is not closed since B cannot reach it, but B
        // and C are.
        const bool closed = std::all_of(mine.begin(), mine.end(), [&](int t) { return reach(t).count(s) > 0; });
        if (!closed) continue;
        std::set<int> covered;
        for (int c : mine) {
            const Cell cell{c / maze.height, c % maze.height};
            for (EDirection d : kMoves)
                for (Cell p : Slide(maze, cell, d)) covered.insert(Key(maze, p));
        }
        if (static_cast<int>(covered.size()) < maze.FloorCount()) result.neverStuck = false;
    }
    return result;
}

std::optional<std::vector<EDirection>> PaintingSlides(const Maze& maze, Cell start) {
    std::vector<char> painted = maze.painted.empty() ? std::vector<char>(maze.floor.size(), 0) : maze.painted;
    painted[Key(maze, start)] = 1;
    auto left = [&] {
        for (size_t i = 0; i < painted.size(); ++i)
            if (maze.floor[i] && !painted[i]) return true;
        return false;
    };
    std::vector<EDirection> slides;
    Cell at = start;
    while (left()) {
        // Breadth first over stops to the nearest slide that paints something new.
        std::map<int, std::vector<EDirection>> route{{Key(maze, at), {}}};
        std::queue<Cell> queue;
        queue.push(at);
        std::optional<std::vector<EDirection>> found;
        while (!queue.empty() && !found) {
            const Cell c = queue.front();
            queue.pop();
            for (EDirection d : kMoves) {
                const std::vector<Cell> path = Slide(maze, c, d);
                if (path.size() == 1) continue;
                std::vector<EDirection> way = route[Key(maze, c)];
                way.push_back(d);
                // Tested before the stop is looked up in route, since a slide that ends on a known
                // stop may still cross unpainted cells.
                if (std::any_of(path.begin(), path.end(), [&](Cell p) { return !painted[Key(maze, p)]; })) {
                    found = way;
                    break;
                }
                if (route.emplace(Key(maze, path.back()), way).second) queue.push(path.back());
            }
        }
        // Nothing unpainted can be reached from the present stop; the slides already chosen are
        // not tried in another order.
        if (!found) return std::nullopt;
        // Each round paints at least one new cell, so the outer loop ends.
        for (EDirection d : *found) {
            const std::vector<Cell> path = Slide(maze, at, d);
            for (Cell p : path) painted[Key(maze, p)] = 1;
            at = path.back();
        }
        slides.insert(slides.end(), found->begin(), found->end());
    }
    return slides;
}

}  // namespace tintroll::test
