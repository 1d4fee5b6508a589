#pragma once
// Puts a gem on every tile the level marks for one, once the grid is built, when the game's
// configuration has gems on. Tile-map levels mark none.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Template;
}

namespace tintroll {

class Tile;
class TintrollGrid;

class GemSpawner : public engine::Component {
public:
    const engine::Template* gemTemplate = nullptr;

    void Init();
    void SpawnGem(Tile& tile);

    void OnStart() override;

private:
    engine::Ref<TintrollGrid> _grid;
};

}  // namespace tintroll
