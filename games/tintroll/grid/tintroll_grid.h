#pragma once
// The maze of one level: a tile object per cell of the level data, laid under `root` as the level
// record turns it (EFieldRotation) and centred on the world origin, x across and y along world z,
// 0.99 tile scales apart. Building it opens initEvent, which the theme materials, the gems and the
// camera wait on. At a win it paints every floor tile still unpainted, so the whole maze shows it.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "games/tintroll/config/e_field_rotation.h"
#include "games/tintroll/grid/tile_array.h"
#include "helper_library/events/fire_event.h"
#include "helper_library/singletons/component_singleton.h"

namespace engine {
class Object;
class Template;
}  // namespace engine

namespace tintroll {

class Tile;
struct TileData;
class TileDataGrid;

class TintrollGrid : public helper::ComponentSingleton<TintrollGrid> {
public:
    // Parent of every tile (set by the scene).
    engine::Ref<engine::Object> root;
    // Every tile in creation order.
    std::vector<engine::Ref<Tile>> allTiles;
    // The current theme's tile (set by the level run before the grid is built).
    const engine::Template* tileTemplate = nullptr;
    glm::vec3 southBorderLocalPosition{0, -0.5f, 0};
    // Made under root when block tiles are on.
    const engine::Template* southBorderTemplateLight = nullptr;
    int fieldSizeX = 0;
    int fieldSizeY = 0;
    float distanceOffsetModif = 0.99f;
    engine::Ref<engine::Object> southBorderLight;
    helper::FireEvent initEvent;

    void Create(const TileDataGrid& tileDatas, EFieldRotation fieldRotationParameter);
    Tile* CreateTile(const TileData& tileData);
    void CreateSouthBorder();
    // The light border shows exactly while dark mode is off.
    void UpdateBorderState();
    void OnLevelEnd(bool victory);
    // Destroys every object under root now.
    void ClearGrid();
    const TileArray& Tiles() const { return tiles_; }

private:
    void Subscribe();

    TileArray tiles_;
    bool subscribed_ = false;
};

}  // namespace tintroll
