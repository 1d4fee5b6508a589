/*
 * Carves a maze of straight corridors into a tile field, growing depth first from cell (1, 1),
 * then marks some corridor ends for gems. CreateEdges picks a direction and length, TryCreateEdge
 * tests the corridor, and an accepted one is saved and grown from its far end before the caller
 * goes on. The two stores own nodes and edges; other lists and links are raw pointers into them.
 * Random draws come from one seeded generator, so their order is part of the result: an added or
 * moved draw changes the maze a seed gives.
 */
#include "games/tintroll/generator/grid_generator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "helper_library/extensions/random_picks.h"

namespace tintroll {

using helper::EDirection;

namespace {

constexpr EDirection kDirections[] = {EDirection::Up, EDirection::Down, EDirection::Right, EDirection::Left};

glm::ivec2 Step(EDirection d) {
    switch (d) {
        case EDirection::Up: return {0, 1};
        case EDirection::Down: return {0, -1};
        case EDirection::Right: return {1, 0};
        case EDirection::Left: return {-1, 0};
        case EDirection::None: break;
    }
    throw std::invalid_argument("No step in no direction");
}

}  // namespace

// ---- field ------------------------------------------------------------------

bool GridGenerator::Field::GetTileData(const TileData& start, EDirection d, int length, TileData& res) const {
    const glm::ivec2 at = glm::ivec2(start.xPos, start.yPos) + Step(d) * length;
    // A cell outside the array leaves res untouched, so the result has to be tested before res is
    // used.
    if (!tiles_.Contains(at.x, at.y)) return false;
    res = tiles_(at.x, at.y);
    return true;
}

bool GridGenerator::Field::IsTileBlocked(const TileData& start, EDirection d) const {
    const glm::ivec2 at = glm::ivec2(start.xPos, start.yPos) + Step(d);
    // The inside test comes first and short-circuits, so tiles_ is not read out of range. Border
    // cells count as blocked whatever their state.
    return !PointInsideField(at.x, at.y) || !tiles_(at.x, at.y).IsFree;
}

bool GridGenerator::Field::PointInsideField(int x, int y) const {
    // Keeps a wall one cell thick all round: in a 10 x 8 field x runs from 1 to 8 and y from 1 to
    // 6.
    return x >= 1 && y >= 1 && x <= Width() - 2 && y <= Height() - 2;
}

bool GridGenerator::Field::IsSafeTileMovement(const TileData& start, EDirection originalDirection) const {
    return std::all_of(std::begin(kDirections), std::end(kDirections),
                       [&](EDirection d) { return d == originalDirection || IsTileBlocked(start, d); });
}

// ---- nodes and corridors ------------------------------------------------------

void GridGenerator::Node::OnEdgeDestroyed(const Edge* victim) {
    std::erase(myEdges, victim);
}

// The edge joins both nodes' lists at once, so path searches see it before it is accepted. A
// rejected one must be taken out again with Destroy.
GridGenerator::Edge::Edge(Node* node1, Node* node2) : node1_(node1), node2_(node2) {
    node1_->AddToEdge(this);
    node2_->AddToEdge(this);
    CalculateDimensions();
}

void GridGenerator::Edge::CalculateDimensions() {
    // Both ends must share a row or a column; TryCreateEdge sees to that by stepping along one
    // axis.
    isHorizontal_ = node1_->Y() == node2_->Y();
    xMin_ = std::min(node1_->X(), node2_->X());
    xMax_ = std::max(node1_->X(), node2_->X());
    yMin_ = std::min(node1_->Y(), node2_->Y());
    yMax_ = std::max(node1_->Y(), node2_->Y());
    if (isHorizontal_) {
        // The blocks are the cells just past each end: a corridor from (3, 3) to (7, 3) has (2, 3)
        // and (8, 3).
        block1_ = TileData(xMin_ - 1, yMin_);
        block2_ = TileData(xMax_ + 1, yMin_);
    } else {
        block1_ = TileData(xMin_, yMin_ - 1);
        block2_ = TileData(xMin_, yMax_ + 1);
    }
}

bool GridGenerator::Edge::Contains(int x, int y) const {
    if (isHorizontal_) return y == yMin_ && x >= xMin_ && x <= xMax_;
    return x == xMin_ && y >= yMin_ && y <= yMax_;
}

bool GridGenerator::Edge::Contains(const Edge& e) const {
    // A corridor at right angles is not contained, even when the two cross.
    if (e.isHorizontal_ != isHorizontal_) return false;
    if (isHorizontal_) return e.yMin_ == yMin_ && e.xMin_ >= xMin_ && e.xMax_ <= xMax_;
    return e.xMin_ == xMin_ && e.yMin_ >= yMin_ && e.yMax_ <= yMax_;
}

bool GridGenerator::Edge::ContainsBlockNodes(const Edge& e) const {
    // Tests the other corridor's blocks against this one's cells, so swapping the two edges asks a
    // different question.
    return Contains(e.block1_.xPos, e.block1_.yPos) || Contains(e.block2_.xPos, e.block2_.yPos);
}

bool GridGenerator::Edge::HasPathTo(const Edge& anotherEdge) const {
    std::vector<const Edge*> checked;
    return HasPathTo(*this, anotherEdge, checked);
}

bool GridGenerator::Edge::HasPathTo(const Edge& startEdge, const Edge& targetEdge,
                                    std::vector<const Edge*>& checkedEdges) {
    // An end lying anywhere along the target counts as reached, not just one at its nodes.
    if (targetEdge.Contains(*startEdge.node1_) || targetEdge.Contains(*startEdge.node2_)) return true;
    // Marked before going deeper; otherwise two corridors sharing a node would search each other
    // without end.
    checkedEdges.push_back(&startEdge);
    return HasNodePathTo(*startEdge.node1_, targetEdge, checkedEdges) ||
           HasNodePathTo(*startEdge.node2_, targetEdge, checkedEdges);
}

bool GridGenerator::Edge::HasNodePathTo(const Node& startNode, const Edge& targetEdge,
                                        std::vector<const Edge*>& checkedEdges) {
    for (const Edge* e : startNode.myEdges)
        if (std::find(checkedEdges.begin(), checkedEdges.end(), e) == checkedEdges.end() &&
            HasPathTo(*e, targetEdge, checkedEdges))
            return true;
    return false;
}

void GridGenerator::Edge::Destroy() {
    // Only unhooks the edge from its nodes. The object stays in edgeStore_ until the next
    // Generate.
    node1_->OnEdgeDestroyed(this);
    node2_->OnEdgeDestroyed(this);
}

bool GridGenerator::Edge::Joins(const Edge& other) const {
    // Compares node pointers, in either order; two nodes on the same cell do not count as one
    // here.
    return (node1_ == other.node1_ && node2_ == other.node2_) || (node1_ == other.node2_ && node2_ == other.node1_);
}

// ---- the run ------------------------------------------------------------------

void GridGenerator::Generate(int seed, int minLength, int /*normalLength*/, int maxLength, int targetEdges,
                             TileDataGrid& tileDatas) {
    edgeTries_ = 0;
    // Nodes go too: a node of an earlier run would place a gem on a cell of the earlier maze.
    allEdges_.clear();
    allNodes_.clear();
    edgeStore_.clear();
    nodeStore_.clear();
    field_ = std::make_unique<Field>(tileDatas);
    minLength_ = minLength;
    maxLength_ = maxLength;
    targetEdges_ = targetEdges;
    // A negative seed wraps to a large unsigned one and stays repeatable: -1 becomes 4294967295.
    randomizer_ = engine::SeededRandom(static_cast<uint32_t>(seed));
    if (!tileDatas.Contains(1, 1)) {
        engine::Log::Error("GridGenerator: a field of " + std::to_string(tileDatas.Width()) + " x " +
                           std::to_string(tileDatas.Height()) + " has no cell (1, 1) to grow from");
        return;
    }
    // The start node enters allNodes_ only when its first corridor is saved, so a field with no
    // room for one offers no node for gems.
    CreateEdges(CreateNode(tileDatas(1, 1)));
    CreateGems();
}

GridGenerator::Node* GridGenerator::CreateNode(const TileData& tileData) {
    // Each node has its own allocation, so its address survives the vector's growth; edges and
    // lists keep raw pointers to it.
    nodeStore_.push_back(std::make_unique<Node>(tileData));
    return nodeStore_.back().get();
}

EDirection GridGenerator::GetRandomDirection() {
    return static_cast<EDirection>(randomizer_.Range(0, 4));
}

EDirection GridGenerator::GetOppositeDirection(EDirection d) {
    switch (d) {
        case EDirection::Up: return EDirection::Down;
        case EDirection::Down: return EDirection::Up;
        case EDirection::Right: return EDirection::Left;
        case EDirection::Left: return EDirection::Right;
        case EDirection::None: break;
    }
    throw std::invalid_argument("No direction has an opposite of none");
}

bool GridGenerator::IsHorizontal(EDirection d) {
    switch (d) {
        case EDirection::Right:
        case EDirection::Left: return true;
        case EDirection::Up:
        case EDirection::Down: return false;
        case EDirection::None: break;
    }
    throw std::invalid_argument("None is neither horizontal nor vertical");
}

void GridGenerator::CreateEdges(Node* startNode) {
    // Two passes, because the first node may grow a second corridor at right angles to its first.
    // A node that already had one corridor has two after a success and returns at the next pass;
    // after a failure it gets a fresh draw of side and length.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (EdgesLeft() <= 0) return;
        EDirection d;
        if (startNode->myEdges.size() == 1) {
            // Turn at right angles to the corridor that ends here.
            const bool coin = helper::Extensions::NextBool(randomizer_);
            d = startNode->myEdges.front()->IsHorizontal() ? (coin ? EDirection::Down : EDirection::Up)
                                                          : (coin ? EDirection::Left : EDirection::Right);
        } else if (startNode->myEdges.empty()) {
            d = GetRandomDirection();
        } else {
            return;
        }
        const int length = randomizer_.Range(minLength_, maxLength_);
        bool made = false;
        // Longest first: a draw of 5 with a minimum of 3 tries 5, 4, 3, and the opposite direction
        // gets the same lengths only if all of these fail.
        for (int l = length; l >= minLength_ && !made; --l) made = TryCreateEdge(startNode, d, l);
        d = GetOppositeDirection(d);
        for (int l = length; l >= minLength_ && !made; --l) made = TryCreateEdge(startNode, d, l);
    }
}

bool GridGenerator::TryCreateEdge(Node* startNode, EDirection direction, int length) {
    TileData endCell;
    // GetTileData has to come first, as it fills the cell that the second test reads. A border
    // cell passes the first test and fails the second.
    if (!field_->GetTileData(startNode->Data(), direction, length, endCell) ||
        !field_->PointInsideField(endCell.xPos, endCell.yPos))
        return false;
    // A dead end now: blocked straight on and to both sides.
    const EDirection back = GetOppositeDirection(direction);
    for (EDirection e : kDirections)
        if (e != back && !field_->IsTileBlocked(endCell, e)) return false;
    // If the corridor is turned down, this node stays in nodeStore_ but does not reach allNodes_,
    // so it cannot be given a gem.
    Node* end = CreateNode(endCell);
    for (const Edge* t : allEdges_)
        if (t->Contains(*end)) return false;
    // Counts candidates that get this far, including those rejected below.
    ++edgeTries_;
    edgeStore_.push_back(std::make_unique<Edge>(startNode, end));
    Edge* c = edgeStore_.back().get();
    // The candidate must reach each saved corridor, lie inside none and cover no cell that closes
    // one off. With (3, 3) to (7, 3) saved, a corridor from (8, 5) to (8, 1) is turned down
    // because it covers the block (8, 3). The checked list is new for each target, since edges
    // visited in one search would hide paths from the next.
    for (const Edge* t : allEdges_) {
        std::vector<const Edge*> checked;
        if (!Edge::HasPathTo(*c, *t, checked) || t->Contains(*c) || c->ContainsBlockNodes(*t)) {
            c->Destroy();
            return false;
        }
    }
    SaveEdge(c);
    // Must follow SaveEdge: the deeper calls test the field and the edge list with this corridor
    // already in them.
    CreateEdges(end);
    return true;
}

void GridGenerator::SaveEdge(Edge* edge) {
    if (std::any_of(allEdges_.begin(), allEdges_.end(), [edge](const Edge* e) { return e->Joins(*edge); }))
        engine::Log::Error("WTF");
    else
        allEdges_.push_back(edge);
    TileDataGrid& tiles = field_->Tiles();
    // Both bounds are inclusive, so the end cells are opened too; a corridor is one cell wide, so
    // one of the loops runs once.
    for (int x = edge->xMin(); x <= edge->xMax(); ++x)
        for (int y = edge->yMin(); y <= edge->yMax(); ++y) tiles(x, y).IsFree = true;
    // Compared by cell, so a corner shared by two corridors is listed once and gets no extra
    // chance at a gem.
    for (Node* n : {edge->Node1(), edge->Node2()})
        if (std::none_of(allNodes_.begin(), allNodes_.end(), [n](const Node* m) { return m->SameCell(*n); }))
            allNodes_.push_back(n);
}

void GridGenerator::CreateGems() {
    int placed = 0;
    // Picks are limited as well as gems. Drawing a node that already has one uses up a pick, so a
    // small maze may end with fewer than kMaxGems, but the loop still ends.
    for (int pick = 0; pick < kGemPicks && placed < kMaxGems; ++pick) {
        const Node* node = helper::Extensions::GetRandomElement(allNodes_, randomizer_);
        if (!node) continue;  // the pick logged why
        TileData& record = field_->Tiles()(node->X(), node->Y());
        if (record.SpawnWithGem) continue;
        record.SpawnWithGem = true;
        ++placed;
    }
}

}  // namespace tintroll
