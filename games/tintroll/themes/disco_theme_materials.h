#pragma once
// The disco theme: one painted material per painted colour of the scheme, in list order.

#include "games/tintroll/themes/theme_materials.h"

namespace tintroll {

class DiscoThemeMaterials : public ThemeMaterials {
protected:
    void InitPaintedMaterials() override;
};

}  // namespace tintroll
