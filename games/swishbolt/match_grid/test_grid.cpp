/*
 * Fills a grid with randomly valued cells cloned from a template and offers one entry point per
 * search and fall direction. A search removes its groups and leaves the gaps open; a fall changes
 * the slots first and then moves the objects to match them.
 */
#include "games/swishbolt/match_grid/test_grid.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace swishbolt {

void TestGrid::OnStart() {
    InitGrid(kSize, kSize);
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            GridCell* cell = AddCell({x, y});
            // Without a usable template the slot stays empty and the loop goes on.
            if (!cell) continue;
            cell->transform().SetPosition(GetWorldPosition({x, y}));
            // The value is set after creation, through SetValue, so that listeners on the cell
            // hear of it.
            cell->SetValue(engine::Random::Range(0, kValueCount));
        }
    }
}

GridCell* TestGrid::CreateCell() {
    if (!cellTemplate) {
        engine::Log::Warning("TestGrid has no cell template; no cell made");
        return nullptr;
    }
    engine::Object* made = engine::Instantiate(*cellTemplate, &object());
    GridCell* cell = made ? made->GetComponent<GridCell>() : nullptr;
    // A clone without a GridCell would be left in the scene with no slot, so it is destroyed and
    // the caller gets null.
    if (made && !cell) {
        engine::Log::Warning("The cell template " + cellTemplate->Path() + " has no GridCell");
        engine::Destroy(made);
    }
    return cell;
}

glm::vec3 TestGrid::GetWorldPosition(Position pos) const {
    // With kSize 10 the offset is 5, so slots 0 to 9 lie at -5 to 4, one unit apart.
    return {static_cast<float>(pos.x - kSize / 2), static_cast<float>(pos.y - kSize / 2), 0.0f};
}

void TestGrid::RemoveGroups(MatchType type) {
    RemoveMatches(GetMatches(type, 3, false), false);
}

void TestGrid::TestHorizontal() {
    RemoveGroups(MatchType::Horizontal);
}
void TestGrid::TestVertical() {
    RemoveGroups(MatchType::Vertical);
}
void TestGrid::TestDiagonal() {
    RemoveGroups(MatchType::Diagonal);
}
void TestGrid::TestClusters() {
    RemoveGroups(MatchType::Cluster);
}

void TestGrid::FallBottom() {
    Fall(FallType::TopToBottom);
    Reposition();
}
void TestGrid::FallTop() {
    Fall(FallType::BottomToTop);
    Reposition();
}
void TestGrid::FallLeft() {
    Fall(FallType::RightToLeft);
    Reposition();
}
void TestGrid::FallRight() {
    Fall(FallType::LeftToRight);
    Reposition();
}

void TestGrid::Reposition() {
    // Empty slots are skipped, so this can run after any fall.
    for (int x = 0; x < SizeX(); ++x)
        for (int y = 0; y < SizeY(); ++y)
            if (GridCell* cell = GetCell({x, y})) cell->transform().SetPosition(GetWorldPosition({x, y}));
}

}  // namespace swishbolt
