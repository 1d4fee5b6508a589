/*
 * Answers position queries by reading the linked grid's tile array and never changes it. Every
 * query goes through Tiles or PointInsideField, which handle a missing grid, so the searches
 * simply find nothing then.
 */
#include "games/tintroll/grid/grid_helper.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"

namespace tintroll {

namespace {

// Starting values for the two searches: a tile's z replaces them only when it is below 10000 or
// above -10000. With no tiles the minimum therefore exceeds the maximum, which tells an empty
// result from a real span.
constexpr float kNoTileMinZ = 10000;
constexpr float kNoTileMaxZ = -10000;

const TileArray& Empty() {
    static const TileArray empty;
    return empty;
}

}  // namespace

const TileArray& GridHelper::Tiles() const {
    const TintrollGrid* g = grid.get();
    return g ? g->Tiles() : Empty();
}

bool GridHelper::PointInsideField(int x, int y) const {
    const TintrollGrid* g = grid.get();
    return g && x >= 0 && y >= 0 && x < g->fieldSizeX && y < g->fieldSizeY;
}

Tile* GridHelper::TryGetCell(int x, int y) const {
    return PointInsideField(x, y) ? Tiles().At(x, y) : nullptr;
}

Tile* GridHelper::GetClosestTile(glm::vec3 pos) const {
    const TileArray& tiles = Tiles();
    Tile* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int x = 0; x < tiles.Width(); ++x) {
        for (int y = 0; y < tiles.Height(); ++y) {
            Tile* t = tiles.At(x, y);
            if (!t) continue;
            const glm::vec3 d = t->transform().Position() - pos;
            // Squared distance orders tiles the same way without a square root: 3 and 4 units
            // compare as 9 and 16. Height counts too, as all three axes are summed.
            const float distance = glm::dot(d, d);
            if (distance < best) {
                best = distance;
                closest = t;
            }
        }
    }
    return closest;
}

float GridHelper::MinTileZ() const {
    float z = kNoTileMinZ;
    const TileArray& tiles = Tiles();
    for (int x = 0; x < tiles.Width(); ++x)
        for (int y = 0; y < tiles.Height(); ++y)
            if (const Tile* t = tiles.At(x, y)) z = std::min(z, t->transform().Position().z);
    return z;
}

float GridHelper::MaxTileZ() const {
    float z = kNoTileMaxZ;
    const TileArray& tiles = Tiles();
    for (int x = 0; x < tiles.Width(); ++x)
        for (int y = 0; y < tiles.Height(); ++y)
            if (const Tile* t = tiles.At(x, y)) z = std::max(z, t->transform().Position().z);
    return z;
}

}  // namespace tintroll
