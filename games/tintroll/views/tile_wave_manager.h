#pragma once
// The waves of a worm-theme tile: hidden whenever the worm sets off, shown on the tile where it
// arrives, and painted with the tile's paint. On a theme without a worm it stays quiet.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace tintroll {

class Tile;
class TileView;

class TileWaveManager : public engine::Component {
public:
    engine::Ref<TileView> tileView;
    std::vector<engine::Ref<engine::Renderer>> waveRenderers;

    void ToggleWaves(bool on);
    void OnPlayerPainted(const std::shared_ptr<engine::Material>& mat);
    void HandleMovementEnded(Tile* endTile);
    void HandleMovementStarted() { ToggleWaves(false); }

    void OnStart() override;
};

}  // namespace tintroll
