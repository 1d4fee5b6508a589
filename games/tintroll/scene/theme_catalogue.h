#pragma once
// The game's themes as authored: plain (one paint colour a level), disco (every tile a colour of
// the level's set) and worm (a paint that fades from head to tail across the maze). Each theme's
// ball, tile and materials are templates registered under "tintroll/<id>/...".

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace tintroll {
struct ThemeData;
}

namespace tintroll::catalogue {

enum class MaterialsKind { Plain, Disco, Worm };

struct ThemeLook {
    const char* id;
    MaterialsKind materials;
    engine::Color unpainted;
    engine::Color block;
    engine::Color uiLight;
    engine::Color uiDark;
    // The floor slab's share of a cell.
    float tileScale;
    float ballDiameter;
};

inline constexpr const char* kPlain = "plain";
inline constexpr const char* kDisco = "disco";
inline constexpr const char* kWorm = "worm";

// Plain, disco, worm.
const std::vector<ThemeLook>& Looks();
std::string TemplatePath(const char* themeId, const char* part);

// The themes, in the order the themes screen shows them; the first is the fallback. Needs the
// templates registered.
std::vector<std::shared_ptr<const ThemeData>> Themes();

}  // namespace tintroll::catalogue
