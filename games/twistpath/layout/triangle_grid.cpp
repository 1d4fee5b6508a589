// The triangle grid: a large triangle cut into rows of small ones, a side-3 triangle merged in the middle.

#include <algorithm>
#include <cmath>

#include "games/twistpath/layout/maze_graph.h"

namespace twistpath {

namespace {

// Half the large triangle's side: a small triangle's base is 2 * kSide / size, and the last row
// has size of them along the bottom, 40 in all.
constexpr float kSide = 20;

// Row i holds 2i + 1 triangles. Those at even j point up and share their base with (i + 1, j + 1);
// those at odd j point down.
struct TriangleGrid {
    int rows;
    int apex;                              // row of the centre area's top triangle
    std::vector<std::vector<int>> vertex;  // [row][j]; 0 for the centre area

    bool InCentre(int i, int j) const {
        return (i == apex && j == apex) || (i == apex + 1 && j >= apex && j <= apex + 2) ||
               (i == apex + 2 && j >= apex && j <= apex + 4);
    }
};

TriangleGrid Number(int size) {
    TriangleGrid grid;
    grid.rows = size;
    // The top of the centre is the middle cell of its row, which points up only when the row
    // number is even. Bit 2 of size is set when size / 2 is odd, and then one is added: size 8
    // gives row 4, size 10 gives row 6.
    grid.apex = (size < 8 || (size & 2) != 0) ? size / 2 + 1 : size / 2;
    int next = 1;
    for (int i = 0; i < size; ++i) {
        grid.vertex.emplace_back(2 * i + 1, 0);
        for (int j = 0; j <= 2 * i; ++j) grid.vertex[i][j] = grid.InCentre(i, j) ? 0 : next++;
    }
    return grid;
}

}  // namespace

// Direction 0 is the left edge of an upward triangle, 1 the left edge of a downward one and 2 the
// base of an upward one.
void MazeGraph::AddTriangleBlockCommand(std::vector<BuildCommand>& commands, int size, int i, int j,
                                        int dir) {
    if (dir < 0 || dir > 2 || size <= 0) return;
    const float a = kSide / size;
    const float rowHeight = std::sqrt(3.0f) * a;
    // The lift of 2.5 rows puts the centre area around the origin at size 7: its rows 4 to 6 span
    // -1 to 2 row heights, so its centroid is at 0.
    const float middle = 2.5f * rowHeight + rowHeight * (size - i - 1 + 0.5f - size / 2.0f);
    const float bottom = middle - rowHeight / 2;
    const float top = middle + rowHeight / 2;
    const float x = a * (j - i);
    if (dir == 0) commands.emplace_back().AssignSegment({x - a, bottom}, {x, top});
    if (dir == 1) commands.emplace_back().AssignSegment({x, bottom}, {x - a, top});
    if (dir == 2) commands.emplace_back().AssignSegment({x - a, bottom}, {x + a, bottom});
}

std::vector<BuildCommand> MazeGraph::GenerateTriangle(int size, bool shouldCleanRedundant, int minDist,
                                                      bool isDeadEndPresent) {
    if (size < 8) size = 7;
    const TriangleGrid grid = Number(size);
    int cells = 0;
    for (const auto& row : grid.vertex)
        for (int v : row) cells = std::max(cells, v);
    graph_ = CellGraph(cells + 2);
    CellGraph& graph = graph_;
    const int outside = graph.Outside();
    const int last = size - 1;

    for (int i = 0; i < size; ++i) {
        for (int j = 0; j <= 2 * i; ++j) {
            const int here = grid.vertex[i][j];
            if (j > 0 && here != 0 && grid.vertex[i][j - 1] != 0) graph.Join(here, grid.vertex[i][j - 1]);
            if (j % 2 == 0 && i < last && here != 0 && grid.vertex[i + 1][j + 1] != 0)
                graph.Join(here, grid.vertex[i + 1][j + 1]);
            if (j == 0 || j == 2 * i || (i == last && j % 2 == 0)) graph.Join(here, outside);
        }
    }
    // The loop above joins no cell to vertex 0, so the centre meets the cells only here, on either
    // side of its top triangle.
    graph.Join(0, grid.vertex[grid.apex][grid.apex - 1]);
    graph.Join(0, grid.vertex[grid.apex][grid.apex + 1]);

    Attempt attempt;
    attempt.startLo = graph.VertexCount() / 2;
    attempt.startHi = graph.VertexCount();
    attempt.fromCandidate = isDeadEndPresent;
    SearchGrid(attempt, minDist, false);

    const PathMarks marks(graph.VertexCount(), search_.path);
    std::vector<BuildCommand> commands;
    auto wall = [&](int i, int j, int dir, int a, int b) {
        if (Walled(marks, a, b, shouldCleanRedundant, outside))
            AddTriangleBlockCommand(commands, size, i, j, dir);
    };
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j <= 2 * i; ++j) {
            const int here = grid.vertex[i][j];
            // The parity of j picks the slant, as the left edge of an upward triangle leans the
            // other way from a downward one's.
            if (j > 0) wall(i, j, j % 2, grid.vertex[i][j - 1], here);
            if (j == 0) wall(i, j, 0, here, outside);
            // The row's right edge is drawn as the left edge of a downward triangle one place past
            // the row's end, which is the same line.
            if (j == 2 * i) wall(i, j + 1, 1, here, outside);
            if (j % 2 == 0) wall(i, j, 2, here, i == last ? outside : grid.vertex[i + 1][j + 1]);
        }
    }
    return commands;
}

}  // namespace twistpath
