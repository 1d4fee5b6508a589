/*
 * Turns level data into tile objects under the root and keeps them in step with the rest of the
 * game. Create subscribes, sizes the array, places each record after rotation, centres the root,
 * adds the border and only then raises initEvent, so its listeners find a full grid. ClearGrid
 * empties the arrays and the root; Create does not remove earlier tiles itself.
 */
#include "games/tintroll/grid/tintroll_grid.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/resources/templates.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/grid_helper.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tile_data.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll {

void TintrollGrid::Subscribe() {
    // A second Create on the same grid must not add the listeners again. The flag is set even when
    // there is no world yet, so the world has to exist by the first Create for the level end to be
    // heard.
    if (subscribed_) return;
    subscribed_ = true;
    // Owned by this grid: the account outlives the scene, and drops the listener with the grid.
    PlayerAccount* account = PlayerAccount::GetOrCreateInstance();
    account->IsDarkModeOn().OnValueChangedEvent.AddListener(*this, [this] { UpdateBorderState(); });
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool victory) { OnLevelEnd(victory); });
}

void TintrollGrid::Create(const TileDataGrid& tileDatas, EFieldRotation fieldRotationParameter) {
    Subscribe();
    const bool transposes = Transposes(fieldRotationParameter);
    const bool mirrors = MirrorsBothAxes(fieldRotationParameter);
    // Sizes are those after rotation, since both the array and the mirroring below depend on them.
    fieldSizeX = transposes ? tileDatas.Height() : tileDatas.Width();
    fieldSizeY = transposes ? tileDatas.Width() : tileDatas.Height();
    tiles_.Reset(fieldSizeX, fieldSizeY);
    bool misplacedLogged = false;
    for (int i = 0; i < tileDatas.Width(); ++i) {
        for (int j = 0; j < tileDatas.Height(); ++j) {
            const TileData& d = tileDatas(i, j);
            int x = d.xPos, y = d.yPos;
            // Swaps the axes by the record's place in the array, not by the cell it names. In 4 x
            // 3 data the field becomes 3 x 4 and the record at [3, 1] goes to (1, 3); mirroring
            // then gives (3 - 1 - 1, 4 - 1 - 3) = (1, 0).
            if (transposes) {
                x = j;
                y = i;
            } else if (x != i || y != j) {
                // A record off its own place would leave a hole and stack two tiles: its place wins.
                if (!misplacedLogged)
                    engine::Log::Error("Tile data at [" + std::to_string(i) + ", " + std::to_string(j) +
                                       "] names another cell; laid at its own place");
                misplacedLogged = true;
                x = i;
                y = j;
            }
            if (mirrors) {
                x = fieldSizeX - 1 - x;
                y = fieldSizeY - 1 - y;
            }
            CreateTile(TileData(x, y, d.IsFree, d.SpawnWithGem));
        }
    }
    // Shifts the root so that tiles one unit apart are centred on its parent: with 4 columns the
    // offset is -1.5, and they run from -1.5 to 1.5.
    if (engine::Object* r = root.get())
        r->transform().SetLocalPosition(
            {0.5f - static_cast<float>(fieldSizeX) * 0.5f, 0, 0.5f - static_cast<float>(fieldSizeY) * 0.5f});
    CreateSouthBorder();
    initEvent.Invoke();
}

Tile* TintrollGrid::CreateTile(const TileData& tileData) {
    engine::Object* parent = root.get();
    engine::Object* o = tileTemplate ? engine::Instantiate(*tileTemplate, parent) : nullptr;
    if (!o) {
        engine::Log::Error("TintrollGrid: no tile template to build; the tile is bare");
        o = engine::Object::Create("Tile", parent);
    }
    // The Tile may sit on a child of the template, while the name and position go to the outer
    // object.
    Tile* tile = o->GetComponentInChildren<Tile>(true);
    if (!tile) tile = o->AddComponent<Tile>();
    o->SetName("Tile x= " + std::to_string(tileData.xPos) + " y= " + std::to_string(tileData.yPos));
    allTiles.emplace_back(tile);
    const glm::vec3 scale = o->transform().LocalScale();
    // Spacing follows the template's own scale: with a scale of 2 and a modifier of 1, column 3
    // lies at 6.
    o->transform().SetLocalPosition({distanceOffsetModif * static_cast<float>(tileData.xPos) * scale.x, 0,
                                     distanceOffsetModif * static_cast<float>(tileData.yPos) * scale.z});
    // The helper is looked up on the grid's own object; if it has none, the tile finds no
    // neighbours.
    tile->Init(this, tileData, object().GetComponent<GridHelper>());
    tiles_.Set(tileData.xPos, tileData.yPos, tile);
    return tile;
}

void TintrollGrid::CreateSouthBorder() {
    GameConfig* config = GameConfig::Instance();
    if (!config || !config->BlockTilesEnabled || !southBorderTemplateLight) return;
    engine::Object* border = engine::Instantiate(*southBorderTemplateLight, root.get());
    border->transform().SetLocalPosition(southBorderLocalPosition);
    southBorderLight = border;
    // The new border has to match the current mode at once, as the listener only hears later
    // changes.
    UpdateBorderState();
}

void TintrollGrid::UpdateBorderState() {
    engine::Object* border = southBorderLight.get();
    if (!border) return;
    // The light border shows only while dark mode is off.
    border->SetActive(!PlayerAccount::GetOrCreateInstance()->IsDarkModeOn().Value());
}

void TintrollGrid::OnLevelEnd(bool victory) {
    if (!victory) return;
    for (int x = 0; x < tiles_.Width(); ++x)
        for (int y = 0; y < tiles_.Height(); ++y)
            if (Tile* t = tiles_.At(x, y); t && t->IsFree() && !t->IsPainted()) t->CoverByPlayer(false);
}

void TintrollGrid::ClearGrid() {
    allTiles.clear();
    tiles_.Reset(0, 0);
    southBorderLight = nullptr;
    engine::Object* r = root.get();
    if (!r) return;
    std::vector<engine::Object*> children;
    // Copied first, so the loop below does not walk the root's own child list while those children
    // are being destroyed. Everything under the root goes, the border included.
    for (const auto& child : r->Children()) children.push_back(child.get());
    for (engine::Object* child : children) engine::DestroyImmediate(child);
}

}  // namespace tintroll
