#pragma once
// Cell-graph mazes: one winding corridor from the centre, where the balls start, to the outside.
//
// Every grid kind is a graph whose vertex 0 is the centre area and whose last vertex is the outside.
// A randomized depth-first search finds a path to the outside and is repeated until the path is long
// enough and passes the centre far enough from the exit; walls go on every cell side the path does
// not cross. Searches give up after kMaxAttempts, lower the requirement by one and log "BAD!", so no
// seed can hang a level.

#include <cstdint>
#include <vector>

#include "games/twistpath/layout/build_command.h"
#include "games/twistpath/layout/draw_source.h"

namespace twistpath {

// Adjacency of a grid: a V x V matrix (1 where two vertices share a side, the diagonal set) and the
// same as sorted neighbour lists, which the search walks.
class CellGraph {
public:
    explicit CellGraph(int vertexCount);
    int VertexCount() const { return count_; }
    int Outside() const { return count_ - 1; }
    void Join(int a, int b);  // both directions
    void JoinOneWay(int from, int to);
    bool Adjacent(int a, int b) const { return matrix_[a * count_ + b] != 0; }
    // Neighbours of v in increasing order, v itself excluded.
    const std::vector<int>& Neighbours(int v);

private:
    int count_;
    std::vector<uint8_t> matrix_;
    std::vector<std::vector<int>> lists_;
    bool listsReady_ = false;
};

// What the last search settled on, kept for checks.
struct PathSearch {
    std::vector<int> path;  // outside first, back to the start vertex
    int vertexCount = 0;
    int required = 0;  // the path length (or centre distance) finally asked for
    int centreMinPosition = 0;
    bool gaveUp = false;  // "BAD!" was logged
};

class MazeGraph {
public:
    static constexpr long kMaxAttempts = 1'000'000;

    explicit MazeGraph(DrawSource& draws, long maxAttempts = kMaxAttempts)
        : draws_(draws), maxAttempts_(maxAttempts) {}

    // Randomized depth-first search from v; appends the path from the outside back to v.
    void dfs(int v, CellGraph& graph, std::vector<bool>& used, std::vector<int>& foundVs);

    std::vector<BuildCommand> GenerateBasic(int layers, int anglesCnt, bool shouldCleanRedundant, int minDist,
                                            bool isDeadEndPresent);
    std::vector<BuildCommand> GenerateSquare(int size, int centreSize, bool shouldCleanRedundant, int minDist,
                                             bool isDeadEndPresent);
    std::vector<BuildCommand> GenerateTriangle(int size, bool shouldCleanRedundant, int minDist,
                                               bool isDeadEndPresent);
    std::vector<BuildCommand> GenerateHexa(int size, bool shouldCleanRedundant, int minDist,
                                           bool isDeadEndPresent);

    // The segment of side `dir` of cell (row i, column j); a side outside the kind's range adds nothing.
    static void AddBlockCommand(std::vector<BuildCommand>& commands, int size, int i, int j, int dir);
    static void AddTriangleBlockCommand(std::vector<BuildCommand>& commands, int size, int i, int j, int dir);
    static void AddHexaSegment(std::vector<BuildCommand>& commands, int size, int i, int j, int dir);

    const PathSearch& LastSearch() const { return search_; }
    // The grid of the last generator run.
    const CellGraph& LastGraph() const { return graph_; }

private:
    // Pairs of vertices that follow each other on the found path, and the vertices on it.
    class PathMarks {
    public:
        PathMarks(int vertexCount, const std::vector<int>& path);
        bool Open(int a, int b) const { return open_[a * count_ + b]; }
        bool OnPath(int v) const { return onPath_[v]; }

    private:
        int count_;
        std::vector<bool> open_;
        std::vector<bool> onPath_;
    };

    struct Attempt {
        int startLo = 0;  // start candidates are drawn from [startLo, startHi)
        int startHi = 0;
        bool fromCandidate = false;  // else the search starts at the centre
        std::vector<int> premarked;  // vertices the path may never use
    };

    // One search from a fresh set of used flags; the start candidate is drawn either way.
    void RunAttempt(const Attempt& attempt);
    int CentrePosition() const;
    void GiveUp();
    // The grid search of the square, triangle and hex kinds: repeat until the centre stands at least
    // `centreMin(d)` from the outside and the path holds more than `longerThan(d)` vertices.
    void SearchGrid(const Attempt& attempt, int minDist, bool centreOnly);
    void SearchPolar(const Attempt& attempt, int cells, int minDist);

    // Wall between two vertices under the common rule.
    static bool Walled(const PathMarks& marks, int a, int b, bool clean, int outside);

    DrawSource& draws_;
    long maxAttempts_;
    CellGraph graph_{1};
    PathSearch search_;
};

}  // namespace twistpath
