#pragma once
// A 10 x 10 grid of random values 0 to 2 for trying the searches by hand: each operation removes the
// groups of at least three of one kind, or lets the rest fall and moves the cells' objects along.

#include "engine/resources/templates.h"
#include "games/swishbolt/match_grid/grid.h"

namespace swishbolt {

class TestGrid : public Grid {
public:
    static constexpr int kSize = 10;
    static constexpr int kValueCount = 3;

    // What every cell is cloned from; without it no cell is made.
    const engine::Template* cellTemplate = nullptr;

    void OnStart() override;

    GridCell* CreateCell() override;
    glm::vec3 GetWorldPosition(Position pos) const override;

    void TestHorizontal();
    void TestVertical();
    void TestDiagonal();
    void TestClusters();
    void FallBottom();
    void FallTop();
    void FallLeft();
    void FallRight();
    // Puts every cell's object at the world position of its slot.
    void Reposition();

private:
    void RemoveGroups(MatchType type);
};

}  // namespace swishbolt
