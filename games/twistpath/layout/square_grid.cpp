// The square grid: size x size cells over -15 ... 15, a merged square in the middle, corners barred.

#include <cmath>

#include "games/twistpath/layout/maze_graph.h"

namespace twistpath {

namespace {

constexpr float kSpan = 30;

struct SquareGrid {
    int size;
    std::vector<int> vertex;  // per cell, row by row; 0 for the centre area

    int At(int i, int j) const { return vertex[i * size + j]; }
};

// The centre takes the grid's parity so that it can sit exactly in the middle, and one as large as
// the grid is cut to size - 2, which leaves a border one cell wide. Size 7 with centreSize 2
// becomes a centre of 3: c is 3, rows and columns 2 to 4 are 0, and the other 40 cells are
// numbered from 1.
SquareGrid Number(int size, int centreSize) {
    if (centreSize % 2 != size % 2) centreSize += 1;
    const float half = static_cast<float>(centreSize < size ? centreSize : size - 2) * 0.5f + 0.001f;
    const float c = (size - 1) / 2.0f;
    SquareGrid grid{size, std::vector<int>(static_cast<size_t>(size) * size, 0)};
    int next = 1;
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            const bool centre = std::fabs(i - c) < half && std::fabs(j - c) < half;
            grid.vertex[i * size + j] = centre ? 0 : next++;
        }
    return grid;
}

}  // namespace

// Directions 0 to 3 are the left, top, right and bottom edges; others add nothing. Row 0 is at the
// top because y falls as i grows: in a grid of 7, cell (0, 0) is centred near (-12.86, 12.86) and
// its left edge lies on x = -15.
void MazeGraph::AddBlockCommand(std::vector<BuildCommand>& commands, int size, int i, int j, int dir) {
    if (dir < 0 || dir > 3 || size <= 0) return;
    const float s = kSpan / size;
    const float x = s * (j + 0.5f - size / 2.0f);
    const float y = s * (size - i - 1 + 0.5f - size / 2.0f);
    const float h = s / 2;
    const glm::vec2 corners[4][2] = {{{x - h, y - h}, {x - h, y + h}},
                                     {{x - h, y + h}, {x + h, y + h}},
                                     {{x + h, y - h}, {x + h, y + h}},
                                     {{x - h, y - h}, {x + h, y - h}}};
    commands.emplace_back().AssignSegment(corners[dir][0], corners[dir][1]);
}

std::vector<BuildCommand> MazeGraph::GenerateSquare(int size, int centreSize, bool shouldCleanRedundant,
                                                    int minDist, bool isDeadEndPresent) {
    if (size < 8) size = 7;
    const SquareGrid grid = Number(size, centreSize);
    int cells = 0;
    for (int v : grid.vertex) cells = std::max(cells, v);
    graph_ = CellGraph(cells + 2);
    CellGraph& graph = graph_;
    const int outside = graph.Outside();

    int centreTop = -1;
    for (int i = 0; i < size && centreTop < 0; ++i)
        for (int j = 0; j < size; ++j)
            if (grid.At(i, j) == 0) {
                // Setting this ends the outer loop too, since the break leaves only the inner one.
                centreTop = i;
                break;
            }
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const int here = grid.At(i, j);
            if (i > 0 && here != 0 && grid.At(i - 1, j) != 0) graph.Join(here, grid.At(i - 1, j));
            if (j > 0 && here != 0 && grid.At(i, j - 1) != 0) graph.Join(here, grid.At(i, j - 1));
            // The centre opens only upwards, to the cells right above it except the middle column.
            // With size 7 and a centre of 3 these are (1, 2) and (1, 4).
            if (i + 1 == centreTop && grid.At(i + 1, j) == 0 && j != size / 2) graph.Join(0, here);
            if (i == 0 || j == 0 || i + 1 == size || j + 1 == size) graph.Join(here, outside);
        }
    }

    Attempt attempt;
    // Numbers grow row by row, so the upper half of the range covers the lower part of the grid:
    // 42 vertices give 21 as the low bound.
    attempt.startLo = graph.VertexCount() / 2;
    attempt.startHi = graph.VertexCount();
    attempt.fromCandidate = isDeadEndPresent;
    // Number keeps the centre off the border, so these are four numbered cells and not vertex 0.
    attempt.premarked = {grid.At(0, 0), grid.At(0, size - 1), grid.At(size - 1, 0),
                         grid.At(size - 1, size - 1)};
    SearchGrid(attempt, minDist, true);

    const PathMarks marks(graph.VertexCount(), search_.path);
    std::vector<BuildCommand> commands;
    auto wall = [&](int i, int j, int dir, int other) {
        if (Walled(marks, grid.At(i, j), other, shouldCleanRedundant, outside))
            AddBlockCommand(commands, size, i, j, dir);
    };
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // Each cell asks for its top and left edges; the bottom and right ones are added only
            // on the last row and column, where no neighbour would supply them.
            wall(i, j, 1, i == 0 ? outside : grid.At(i - 1, j));
            wall(i, j, 0, j == 0 ? outside : grid.At(i, j - 1));
            if (i + 1 == size) wall(i, j, 3, outside);
            if (j + 1 == size) wall(i, j, 2, outside);
        }
    }
    return commands;
}

}  // namespace twistpath
