/*
 * Finds a random corridor through a grid graph and decides which cell sides get walls. Once the
 * CellGraph is filled, SearchPolar or SearchGrid repeats RunAttempt, and through it dfs, until the
 * path in search_ meets the required length and centre distance, lowering the requirement when it
 * does not. PathMarks turns the path into lookups, which Walled reads to judge a side. Joins must
 * be complete before a search, and a new search replaces the previous result.
 */
#include "games/twistpath/layout/maze_graph.h"

#include <algorithm>

#include "engine/core/log.h"

namespace twistpath {

CellGraph::CellGraph(int vertexCount)
    : count_(std::max(vertexCount, 1)), matrix_(static_cast<size_t>(count_) * count_, 0) {
    for (int v = 0; v < count_; ++v) matrix_[v * count_ + v] = 1;
}

void CellGraph::Join(int a, int b) {
    JoinOneWay(a, b);
    JoinOneWay(b, a);
}

void CellGraph::JoinOneWay(int from, int to) {
    if (from < 0 || to < 0 || from >= count_ || to >= count_) return;
    matrix_[from * count_ + to] = 1;
    // The next Neighbours call rebuilds all lists from the matrix, so references it returned
    // earlier no longer hold.
    listsReady_ = false;
}

const std::vector<int>& CellGraph::Neighbours(int v) {
    if (!listsReady_) {
        lists_.assign(count_, {});
        for (int a = 0; a < count_; ++a)
            for (int b = 0; b < count_; ++b)
                if (a != b && Adjacent(a, b)) lists_[a].push_back(b);
        listsReady_ = true;
    }
    return lists_[v];
}

// foundVs must be empty on entry, as a filled one means the exit has been reached. Calls add their
// vertex while returning, which puts the outside at index 0 and the start last.
void MazeGraph::dfs(int v, CellGraph& graph, std::vector<bool>& used, std::vector<int>& foundVs) {
    if (v == graph.Outside()) {
        foundVs.push_back(v);
        return;
    }
    used[v] = true;
    std::vector<int> candidates;
    // Filtered once, so a vertex used up by an earlier failed branch may be entered again; its
    // neighbours are all used by then, and it returns at once.
    for (int i : graph.Neighbours(v))
        if (!used[i]) candidates.push_back(i);
    while (foundVs.empty()) {
        if (candidates.empty()) return;
        const int pick = draws_.Range(0, static_cast<int>(candidates.size()));
        const int next = candidates[pick];
        candidates.erase(candidates.begin() + pick);
        dfs(next, graph, used, foundVs);
    }
    foundVs.push_back(v);
}

MazeGraph::PathMarks::PathMarks(int vertexCount, const std::vector<int>& path)
    : count_(vertexCount),
      open_(static_cast<size_t>(vertexCount) * vertexCount, false),
      onPath_(vertexCount, false) {
    for (size_t k = 0; k < path.size(); ++k) {
        onPath_[path[k]] = true;
        if (k + 1 < path.size()) {
            open_[path[k] * count_ + path[k + 1]] = true;
            open_[path[k + 1] * count_ + path[k]] = true;
        }
    }
}

void MazeGraph::RunAttempt(const Attempt& attempt) {
    std::vector<bool> used(graph_.VertexCount(), false);
    for (int v : attempt.premarked) used[v] = true;
    const int candidate = draws_.Range(attempt.startLo, attempt.startHi);
    search_.path.clear();
    dfs(attempt.fromCandidate ? candidate : 0, graph_, used, search_.path);
}

// In the path 55, 50, 0 the centre is at 2. A path that misses it gives -1, below any threshold
// the searches set.
int MazeGraph::CentrePosition() const {
    const auto it = std::find(search_.path.begin(), search_.path.end(), 0);
    return it == search_.path.end() ? -1 : static_cast<int>(it - search_.path.begin());
}

void MazeGraph::GiveUp() {
    if (!search_.gaveUp) engine::Log::Warning("BAD!");
    search_.gaveUp = true;
}

void MazeGraph::SearchPolar(const Attempt& attempt, int cells, int minDist) {
    search_ = {};
    search_.vertexCount = graph_.VertexCount();
    int d = std::min(cells - 4, minDist);
    for (;;) {
        // For d = 19 the centre must be at 15 or later and the path hold at least 19 vertices. A
        // path that is only too short lowers d and searches anew without a warning.
        const int threshold = d > 0 ? 4 * d / 5 : 0;
        search_.required = d;
        search_.centreMinPosition = threshold;
        long attempts = 0;
        do {
            RunAttempt(attempt);
        } while (CentrePosition() < threshold && ++attempts < maxAttempts_);
        if (CentrePosition() < threshold) {
            GiveUp();
            if (d <= 0) return;
            --d;
            continue;
        }
        if (static_cast<int>(search_.path.size()) >= d) break;
        if (d < 2) {
            search_.required = --d;
            break;
        }
        --d;
    }
    if (search_.required <= 0) GiveUp();
}

void MazeGraph::SearchGrid(const Attempt& attempt, int minDist, bool centreOnly) {
    search_ = {};
    search_.vertexCount = graph_.VertexCount();
    int d = minDist;
    if (d <= 0) {
        GiveUp();
        if (centreOnly) return;
    }
    for (;;) {
        search_.required = d;
        // For d = 30 the centre must be at 18 or later and the path hold at least 31 vertices;
        // with centreOnly the centre must be at 30 or later and the length is not tested.
        search_.centreMinPosition = centreOnly ? d : std::max(0, 3 * d / 5);
        for (long attempts = 0; attempts < maxAttempts_; ++attempts) {
            RunAttempt(attempt);
            const int position = CentrePosition();
            const bool longEnough = centreOnly || static_cast<int>(search_.path.size()) > d;
            if (position >= 0 && position >= search_.centreMinPosition && longEnough) return;
        }
        GiveUp();
        // The last path is kept here although it failed the test, so it may lack the centre.
        if (d <= 0) return;
        --d;
    }
}

bool MazeGraph::Walled(const PathMarks& marks, int a, int b, bool clean, int outside) {
    if (a == 0 && b == 0) return false;  // inside the centre area
    // Tested before the border rule, which would otherwise wall up the exit.
    if (marks.Open(a, b)) return false;
    if (a == outside || b == outside || !clean) return true;
    return marks.OnPath(a) || marks.OnPath(b);
}

}  // namespace twistpath
