// The polar grid: rings of sectors between the centre cavity (radius 5) and the rim (radius 17).

#include "games/twistpath/layout/maze_graph.h"

#include <algorithm>

namespace twistpath {

namespace {
constexpr float kInnerRadius = 5;
constexpr float kRimRadius = 17;
constexpr float kRingSpan = kRimRadius - kInnerRadius;
}  // namespace

// Vertex 0 is the centre cavity, cells count from 1 ring by ring outwards, and two more vertices
// than cells leave room for the outside. Four layers of nine sectors give 36 cells and 38
// vertices.
std::vector<BuildCommand> MazeGraph::GenerateBasic(int layers, int anglesCnt, bool shouldCleanRedundant,
                                                   int minDist, bool isDeadEndPresent) {
    if (isDeadEndPresent) {
        if (layers < 5) layers = 4;
        if (anglesCnt < 10) anglesCnt = 9;
    }
    layers = std::max(layers, 1);
    anglesCnt = std::max(anglesCnt, 1);
    const int a = anglesCnt;
    const int cells = layers * a;
    graph_ = CellGraph(cells + 2);
    CellGraph& graph = graph_;
    const int outside = graph.Outside();
    auto cell = [a](int i, int k) { return i * a + k + 1; };

    for (int i = 0; i < layers; ++i) {
        for (int k = 0; k < a; ++k) {
            if (i + 1 < layers) graph.Join(cell(i, k), cell(i + 1, k));
            // The remainder closes the ring, joining the last sector to the first.
            graph.Join(cell(i, k), cell(i, (k + 1) % a));
            if (i + 1 == layers) graph.JoinOneWay(cell(i, k), outside);
        }
    }
    if (!isDeadEndPresent) {
        graph.Join(0, 1);
    } else {
        // Both draws are taken even when nine sectors replace them with cells 1 and 9, so skipping
        // them would shift whatever draws_ gives next.
        int p = draws_.Range(2, 4);
        int q = draws_.Range(a - 1, a + 1);
        if (a == 9) {
            p = 1;
            q = 9;
        }
        graph.Join(0, p);
        graph.Join(0, q);
    }

    Attempt attempt;
    // The range begins at the second ring's first cell: 10 for nine sectors.
    attempt.startLo = a + 1;
    attempt.startHi = cells + 2;
    attempt.fromCandidate = isDeadEndPresent;
    SearchPolar(attempt, cells, minDist);

    const PathMarks marks(graph.VertexCount(), search_.path);
    const float e = kRingSpan / layers;
    const float f = 360.0f / a;
    const float g = f / 2;
    // Sector k is centred on f * k, so sector 0 begins below zero and wraps: with nine sectors it
    // runs from 340 to 20, a from > to range.
    auto from = [&](int k) {
        const float angle = f * k - g;
        return angle < 0 ? angle + 360 : angle;
    };
    std::vector<BuildCommand> commands;
    // The cavity and rim walls ask only for open edges, so shouldCleanRedundant does not affect
    // them.
    for (int k = 0; k < a; ++k)
        if (!marks.Open(0, cell(0, k))) commands.emplace_back().AssignLerp(kInnerRadius, from(k), f * k + g);
    for (int k = 0; k < a; ++k)
        if (!marks.Open(cell(layers - 1, k), outside))
            commands.emplace_back().AssignLerp(kRimRadius, from(k), f * k + g);
    for (int i = 0; i < layers; ++i) {
        for (int k = 0; k < a; ++k) {
            const int here = cell(i, k);
            // A cell emits its outer arc and its clockwise side only; its neighbours supply the
            // other two, so no shared wall is built twice.
            if (i + 1 < layers && Walled(marks, here, cell(i + 1, k), shouldCleanRedundant, outside))
                commands.emplace_back().AssignLerp(kInnerRadius + e * (i + 1), from(k), f * k + g);
            if (Walled(marks, here, cell(i, (k + 1) % a), shouldCleanRedundant, outside))
                commands.emplace_back().AssignBlock(kInnerRadius + e * i, kInnerRadius + e * (i + 1),
                                                    f * k + g);
        }
    }
    return commands;
}

}  // namespace twistpath
