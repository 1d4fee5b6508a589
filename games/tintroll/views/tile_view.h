#pragma once
// The look of one tile until the full tile views come: floor as a flat slab in the theme's unpainted
// colour that takes a painted colour when its tile is painted, walls unseen (or raised blocks in the
// level's block material when block tiles are on). It waits for the level's materials.

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

namespace tintroll {

class Tile;

class TileView : public engine::Component {
public:
    engine::Color unpaintedColor = engine::Color::White();
    // The raised block a wall shows when block tiles are on (set on the template, inactive).
    engine::Ref<engine::Object> block;

    void OnStart() override;

private:
    void Setup();
    void ShowPainted();

    engine::Ref<Tile> tile_;
    engine::Ref<engine::MeshRenderer> renderer_;
    bool multipleFloorColors_ = false;
};

}  // namespace tintroll
