#pragma once
// One theme: the whole look of the game. Its ball, tile and materials objects are templates made at
// each level start; its colour schemes colour the levels; its switches turn presentation features
// on or off. Authored, read-only at run time.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace tintroll {

class ColorSchemeManager;

struct ThemeData {
    std::string id;
    std::shared_ptr<const tintroll::ColorSchemeManager> ColorSchemeManager;
    // The ball, with Player, TintrollPlayerController and TilePainter.
    const engine::Template* playerViewTemplate = nullptr;
    // With a Tile.
    const engine::Template* tileTemplate = nullptr;
    // With a ThemeMaterials (or a variant).
    const engine::Template* themeMaterialManagerTemplate = nullptr;
    bool UseDefaultVictoryParticles = true;
    bool UseSpriteMaskOnVictory = false;
    std::vector<const engine::Template*> victoryEffectTemplates;
    bool VictoryColorAnimation = false;
    bool MultipleFloorColors = true;
    bool PlayPaintAnimation = true;
};

}  // namespace tintroll
