#pragma once
// The seeded corridor generator: a maze a ball can play by sliding, since it only ever stops where a
// wall or the edge blocks it. Depth first from cell (1, 1), it grows a tree of straight corridors,
// each from a stopping point to a cell that is a dead end when it is made (walls straight on and to
// both sides), turning at right angles. The cells just beyond each corridor's ends stay walls for
// good, so every end stays a real stop; corridors may cross otherwise. The outer ring is never
// carved. Up to three corridor ends get gems. One seed always gives the same maze.
//
//   GridGenerator generator;
//   TileDataGrid records(20, 15);
//   generator.Generate(seed, 2, 0, 12, 50, records);

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "games/tintroll/grid/tile_data.h"
#include "helper_library/input/e_direction.h"

namespace tintroll {

class GridGenerator {
public:
    class Edge;

    // The records being carved; the outer ring stays wall.
    class Field {
    public:
        explicit Field(TileDataGrid& tiles) : tiles_(tiles) {}
        TileDataGrid& Tiles() const { return tiles_; }
        int Width() const { return tiles_.Width(); }
        int Height() const { return tiles_.Height(); }
        // The record `length` cells from start in direction d; false when that is off the records.
        bool GetTileData(const TileData& start, helper::EDirection d, int length, TileData& res) const;
        // The neighbour in d is on the outer ring or beyond, or a wall so far.
        bool IsTileBlocked(const TileData& start, helper::EDirection d) const;
        // Strictly inside the outer ring.
        bool PointInsideField(int x, int y) const;
        const TileData& GetCell(int x, int y) const { return tiles_(x, y); }
        bool IsFreeTile(int x, int y) const { return PointInsideField(x, y) && tiles_(x, y).IsFree; }
        // Blocked in every direction but the one it was reached by.
        bool IsSafeTileMovement(const TileData& start, helper::EDirection originalDirection) const;

    private:
        TileDataGrid& tiles_;
    };

    // A stopping point: the corridors that end at its cell. Nodes are equal when their cells are.
    class Node {
    public:
        explicit Node(const TileData& tileData) : tileData_(tileData) {}
        const TileData& Data() const { return tileData_; }
        int X() const { return tileData_.xPos; }
        int Y() const { return tileData_.yPos; }
        void AddToEdge(Edge* edge) { myEdges.push_back(edge); }
        void OnEdgeDestroyed(const Edge* victim);
        bool SameCell(const Node& other) const { return X() == other.X() && Y() == other.Y(); }

        std::vector<Edge*> myEdges;

    private:
        TileData tileData_;
    };

    // A straight corridor between two nodes, both ends included.
    class Edge {
    public:
        // Joins both nodes' corridor lists.
        Edge(Node* node1, Node* node2);
        Node* Node1() const { return node1_; }
        Node* Node2() const { return node2_; }
        bool IsHorizontal() const { return isHorizontal_; }
        int xMin() const { return xMin_; }
        int xMax() const { return xMax_; }
        int yMin() const { return yMin_; }
        int yMax() const { return yMax_; }
        // The cells just beyond its two ends, which must stay walls.
        const TileData& blockNode1() const { return block1_; }
        const TileData& blockNode2() const { return block2_; }

        // The cell lies on the corridor.
        bool Contains(int x, int y) const;
        bool Contains(const Node& node) const { return Contains(node.X(), node.Y()); }
        // Same orientation and line, e's cells inside this one's.
        bool Contains(const Edge& e) const;
        // This corridor covers a block cell of e.
        bool ContainsBlockNodes(const Edge& e) const;
        bool HasPathTo(const Edge& anotherEdge) const;
        static bool HasPathTo(const Edge& startEdge, const Edge& targetEdge, std::vector<const Edge*>& checkedEdges);
        static bool HasNodePathTo(const Node& startNode, const Edge& targetEdge,
                                  std::vector<const Edge*>& checkedEdges);
        bool ContainsNodeByDirection(const Node& endNode, helper::EDirection /*direction*/) const {
            return Contains(endNode);
        }
        void CalculateDimensions();
        // Leaves both nodes' lists.
        void Destroy();
        bool Joins(const Edge& other) const;

    private:
        Node* node1_;
        Node* node2_;
        bool isHorizontal_ = false;
        int xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0;
        TileData block1_, block2_;
    };

    static constexpr int kMaxGems = 3;
    static constexpr int kGemPicks = 100;

    // Carves tileDatas in place; normalLength is not used.
    void Generate(int seed, int minLength, int normalLength, int maxLength, int targetEdges, TileDataGrid& tileDatas);

    int EdgesLeft() const { return targetEdges_ - static_cast<int>(allEdges_.size()); }
    void CreateEdges(Node* startNode);
    bool TryCreateEdge(Node* startNode, helper::EDirection direction, int length);
    void SaveEdge(Edge* edge);
    void CreateGems();
    Node* CreateNode(const TileData& tileData);
    helper::EDirection GetRandomDirection();
    // Up <-> Down, Right <-> Left; std::invalid_argument for None.
    static helper::EDirection GetOppositeDirection(helper::EDirection d);
    // Right and Left; std::invalid_argument for None.
    static bool IsHorizontal(helper::EDirection d);

    const std::vector<Node*>& AllNodes() const { return allNodes_; }
    const std::vector<Edge*>& AllEdges() const { return allEdges_; }
    // Corridors made and tested, kept or not.
    int EdgeTries() const { return edgeTries_; }

private:
    int minLength_ = 0;
    int maxLength_ = 0;
    int targetEdges_ = 0;
    std::unique_ptr<Field> field_;
    std::vector<Node*> allNodes_;
    std::vector<Edge*> allEdges_;
    engine::SeededRandom randomizer_;
    int edgeTries_ = 0;
    // Every node and corridor of the run, kept or not; the lists above point into these.
    std::vector<std::unique_ptr<Node>> nodeStore_;
    std::vector<std::unique_ptr<Edge>> edgeStore_;
};

}  // namespace tintroll
