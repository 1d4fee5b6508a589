#pragma once
// The worm theme: one painted material whose two colours ("_Color2" the scheme's first, "_Color1"
// its second) fade across the maze's depth, with fog from just inside the nearest tile row to just
// inside the farthest.

#include "games/tintroll/themes/theme_materials.h"

namespace tintroll {

class WormThemeMaterials : public ThemeMaterials {
protected:
    void InitPaintedMaterials() override;
};

}  // namespace tintroll
