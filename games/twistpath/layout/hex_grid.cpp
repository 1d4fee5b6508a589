// The hex grid: a large hexagon of rows of small ones, seven merged in the middle, laid out on its side.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/twistpath/layout/maze_graph.h"

namespace twistpath {

namespace {

constexpr float kSpan = 21;

// Gives an odd count of at least 7, so that there is one middle row: 5 gives 7, 8 gives 9. An odd
// count from 7 up comes back unchanged, so rounding twice does no harm.
int RowsOf(int size) {
    int n = size < 8 ? 7 : size;
    if (n % 2 == 0) n += 1;
    return n;
}

// Rows lose one cell per step away from the middle row m: n = 9 has lengths 5, 6, 7, 8, 9, 8, 7,
// 6, 5, or 61 cells. Without the seven of the centre that leaves vertices 1 to 54, and outside is
// 55.
struct HexGrid {
    int n;
    int m;
    std::vector<std::vector<int>> vertex;  // [row][j]; 0 for the centre area
    int outside = 0;

    int RowLength(int i) const { return n - std::abs(m - i); }
    // A neighbour past the end of a row stands for the outside: its side is a border.
    int At(int i, int j) const {
        if (i < 0 || i >= n || j < 0 || j >= RowLength(i)) return outside;
        return vertex[i][j];
    }
    bool InCentre(int i, int j) const {
        if (i == m) return j >= m - 1 && j <= m + 1;
        return (i == m - 1 || i == m + 1) && (j == m - 1 || j == m);
    }
};

HexGrid Number(int size) {
    HexGrid grid;
    grid.n = RowsOf(size);
    grid.m = grid.n / 2;
    int next = 1;
    for (int i = 0; i < grid.n; ++i) {
        grid.vertex.emplace_back(grid.RowLength(i), 0);
        for (int j = 0; j < grid.RowLength(i); ++j) grid.vertex[i][j] = grid.InCentre(i, j) ? 0 : next++;
    }
    grid.outside = next;
    return grid;
}

}  // namespace

void MazeGraph::AddHexaSegment(std::vector<BuildCommand>& commands, int size, int i, int j, int dir) {
    if (dir < 0 || dir > 5 || size <= 0) return;
    const int n = RowsOf(size);
    size = n;
    const int m = n / 2;
    const float r = kSpan / size;
    const float w = std::sqrt(3.0f) * r / 2;
    const float q = r / 2;
    // Subtracting half the row length centres each row on x = 0. Rows lie q + w apart with row 0
    // on top, so neighbouring cells share their corners; for size 9 the cell (4, 4) lands on (0,
    // 0).
    const float x = std::sqrt(3.0f) * r * (j + 0.5f - (n - std::abs(m - i)) / 2.0f);
    const float y = (q + w) * (size - i - 1 + 0.5f - size / 2.0f);
    const glm::vec2 t{x, y + w}, tr{x + w, y + q}, br{x + w, y - q}, b{x, y - w}, bl{x - w, y - q},
        tl{x - w, y + q};
    // Indexed by dir: upper left, upper right, right, lower right, lower left, left. The numbers
    // passed in GenerateHexa depend on this order.
    const glm::vec2 sides[6][2] = {{t, tl}, {t, tr}, {br, tr}, {b, br}, {b, bl}, {bl, tl}};
    commands.emplace_back().AssignRSegment(sides[dir][0], sides[dir][1]);
}

std::vector<BuildCommand> MazeGraph::GenerateHexa(int size, bool shouldCleanRedundant, int minDist,
                                                  bool isDeadEndPresent) {
    size = RowsOf(size);
    const HexGrid grid = Number(size);
    graph_ = CellGraph(grid.outside + 1);
    CellGraph& graph = graph_;
    const int outside = graph.Outside();
    const int n = grid.n;
    const int m = grid.m;

    auto joinCells = [&](int a, int b) {
        if (a != 0 && b != 0) graph.Join(a, b);
    };
    for (int i = 0; i < n; ++i) {
        const int length = grid.RowLength(i);
        for (int j = 0; j < length; ++j) {
            const int here = grid.vertex[i][j];
            if (j > 0) joinCells(here, grid.vertex[i][j - 1]);
            // Looking left and up is enough, since Join works both ways. Down to the middle row
            // the row above is one shorter and touches at j - 1 and j; below it the row above is
            // longer and touches at j and j + 1.
            if (i > 0 && i <= m) {
                if (j < grid.RowLength(i - 1)) joinCells(here, grid.vertex[i - 1][j]);
                if (j > 0) joinCells(here, grid.vertex[i - 1][j - 1]);
            } else if (i > m) {
                joinCells(here, grid.vertex[i - 1][j]);
                joinCells(here, grid.vertex[i - 1][j + 1]);
            }
            if (i == 0 || i + 1 == n || j == 0 || j + 1 == length) graph.Join(here, outside);
        }
    }
    // joinCells skips vertex 0, so these two cells are the only ways out of the centre. Each
    // touches it on one side; for n = 9 they are vertices 16 and 41.
    graph.Join(0, grid.vertex[m - 2][m]);
    graph.Join(0, grid.vertex[m + 2][m]);

    Attempt attempt;
    attempt.startLo = 1;
    attempt.startHi = graph.VertexCount() - 1;
    // With a dead end the path starts at a random cell and must still pass the centre, so the
    // stretch behind the centre becomes a blind branch.
    attempt.fromCandidate = isDeadEndPresent;
    SearchGrid(attempt, minDist, false);

    const PathMarks marks(graph.VertexCount(), search_.path);
    std::vector<BuildCommand> commands;
    auto wall = [&](int i, int j, int dir, int other) {
        // Openings belong to pairs of vertices, not to sides, so the rim cell where the path
        // leaves loses all its sides to the outside.
        if (Walled(marks, grid.vertex[i][j], other, shouldCleanRedundant, outside))
            AddHexaSegment(commands, size, i, j, dir);
    };
    for (int i = 0; i < n; ++i) {
        const int length = grid.RowLength(i);
        for (int j = 0; j < length; ++j) {
            if (i == 0) {
                wall(i, j, 0, outside);
                wall(i, j, 1, outside);
            } else if (i <= m) {
                wall(i, j, 1, grid.At(i - 1, j));
                if (j > 0) wall(i, j, 0, grid.At(i - 1, j - 1));
            } else {
                wall(i, j, 0, grid.At(i - 1, j));
                wall(i, j, 1, grid.At(i - 1, j + 1));
            }
            if (j > 0) {
                wall(i, j, 5, grid.At(i, j - 1));
            } else {
                wall(i, j, 5, outside);
                if (i <= m) wall(i, j, 0, outside);
                if (i >= m) wall(i, j, 4, outside);
            }
            if (i + 1 == n) {
                wall(i, j, 3, outside);
                wall(i, j, 4, outside);
            }
            if (j + 1 == length) {
                wall(i, j, 2, outside);
                if (i <= m) wall(i, j, 1, outside);
                if (i >= m) wall(i, j, 3, outside);
            }
        }
    }
    return commands;
}

}  // namespace twistpath
