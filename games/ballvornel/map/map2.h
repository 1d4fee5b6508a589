#pragma once
// The scene "Map2": stacked sections of ten levels, painted in alternating colour pairs, with a button
// per reached level; a tapped button opens the level dialog, whose play button starts the level in
// "GameMain". Built once on entry, scrolled to the reached level.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/ballvornel/map/map2_layout.h"

namespace engine {
class Material;
class Template;
}  // namespace engine
namespace engine::ui {
class RectTransform;
class ScrollView;
}  // namespace engine::ui

namespace ballvornel {

class MapDialog;

class Map2 : public engine::Component {
public:
    static constexpr float MAP_HEIGHT = map2::kSectionHeight;

    engine::Ref<engine::ui::RectTransform> scrollContent, bgView, mapView, gridView;
    engine::Ref<MapDialog> mapDialog;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    std::vector<engine::Color> colors;
    std::shared_ptr<engine::Material> bgMaterialTemplate, mapMaterialTemplate;
    const engine::Template* bgTemplate = nullptr;
    const engine::Template* mapTemplate = nullptr;

    void OnGridClick(int level);
    void OnPlayClick(int level);
    void OnCloseClick() {}
    int GetMaxCrystalNum(int level) const;
    void CreateMap(int index);

    int SectionsBuilt() const { return sectionsBuilt_; }
    const std::vector<map2::ColorPair>& ColorList() const { return colorList_; }
    const std::map<int, std::shared_ptr<engine::Material>>& BgMaterials() const { return bgMaterialMap_; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::map<int, std::shared_ptr<engine::Material>> bgMaterialMap_, mapMaterialMap_;
    std::map<int, int> crystalMap_;
    std::vector<map2::ColorPair> colorList_;
    int sectionsBuilt_ = 0;
    bool m_bClicked = false;
};

}  // namespace ballvornel
