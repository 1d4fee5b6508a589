/*
 * Builds the scrolling level map from the bottom up and carries a tap through to the start of a
 * level. OnCreate fetches the gem counts; OnStart then makes the colour pairs, calls CreateMap per
 * section, sizes the four containers and starts the glide to the reached level. CreateMap adds a
 * background, a piece of art and the level buttons, sharing materials between sections with the
 * same colour pair. A tap runs from Map2Grid through OnGridClick to the dialog, whose callback
 * reaches OnPlayClick.
 */
#include "games/ballvornel/map/map2.h"

#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/resources/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "games/ballvornel/content/map2_art.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/map/map2_grid.h"
#include "games/ballvornel/map/map_common.h"
#include "games/ballvornel/map/map_dialog.h"

namespace ballvornel {

namespace {

constexpr int kLastSection = map2::kMaxSections - 1;

// A template that is already set wins over the path. The caller stores the result back in its
// field, so a successful look-up happens once, while a failed one is tried and logged again for
// the next section.
const engine::Template* LoadTemplate(const engine::Template* given, const char* path) {
    if (given) return given;
    const engine::Template* found = engine::Templates::Find(path);
    if (!found) engine::Log::Error(std::string("Map template not found: ") + path);
    return found;
}

// Moves each channel the fraction t of its way to 1: 0.5 with t 0.7 becomes 0.85. Alpha is set to
// 1 whatever the input had.
engine::Color Lighter(engine::Color c, float t) {
    return engine::Color(c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, 1);
}

// UI images carry no material of their own, so a section is painted from its material's two colours:
// the background shades from "_Color" at the bottom to "_Color2" at the top, the art takes a pale
// "_Color".
void PaintBackground(engine::ui::Image& image, const engine::Material& material, glm::vec2 size) {
    image.SetSprite(
        engine::Sprite::Gradient(size, material.GetColor("_Color2"), material.GetColor("_Color")));
    // The colours are already in the gradient sprite, so the image colour is plain white.
    image.SetColor(engine::Color(1, 1, 1, 1));
}

void PaintArt(engine::ui::Image& image, const engine::Material& material) {
    image.SetColor(Lighter(material.GetColor("_Color"), 0.7f));
}

std::shared_ptr<engine::Material> Clone(std::shared_ptr<engine::Material>& base, const char* path) {
    if (!base) base = Map2Art::Material(path);
    if (!base) {
        engine::Log::Error(std::string("Map material not found: ") + path);
        base = engine::Material::Create("Unlit", path);
    }
    return std::make_shared<engine::Material>(*base);
}

}  // namespace

void Map2::OnCreate() {
    crystalMap_ = map_common::PrepareMap();
}

void Map2::OnStart() {
    // The scene sets the colours after creation; the pairs are built from them here.
    colorList_ = map2::BuildColorPairs(colors);
    int reached = UserDataUtil::GetCurrentLevel();
    // Stays at the maximum when the loop runs to its end without stopping early.
    int sections = map2::kMaxSections;
    for (int a = 0; a <= kLastSection; ++a) {
        CreateMap(a);
        sectionsBuilt_ = a + 1;
        // The test follows CreateMap, so section a exists when the loop stops. With level 37
        // reached, 40 > 47 fails and 50 > 47 holds: sections is 5 and six sections, 0 to 5, are
        // built. SectionCount uses the same condition, so the two must change together.
        if (a >= 4 && 10 * a > reached + 10) {
            sections = a;
            break;
        }
    }
    float height = map2::ContentHeight(sections);
    if (auto* content = scrollContent.get()) content->SetSizeDelta({content->SizeDelta().x, height});
    for (auto& view : {bgView, mapView, gridView})
        if (auto* rect = view.get()) rect->SetSizeDelta({rect->SizeDelta().x, height});
    engine::ui::ScrollView* scroll = scrollRect.get();
    if (!scroll) return;
    map_common::GlideScroll(*scroll, map2::StartScroll(reached, height), map2::EndScroll(reached, height),
                            this);
}

void Map2::OnDestroy() {
    // Passes the same pointer that OnStart gave to GlideScroll, which ties the glide to this
    // component.
    map_common::StopGlide(this);
}

int Map2::GetMaxCrystalNum(int level) const {
    return map_common::GemsOf(crystalMap_, level);
}

void Map2::CreateMap(int index) {
    // CreateMap is public and may run before OnStart. BuildColorPairs returns at least four pairs,
    // so the modulo below never divides by zero.
    if (colorList_.empty()) colorList_ = map2::BuildColorPairs(colors);
    const int p = index % static_cast<int>(colorList_.size());
    const map2::ColorPair& pair = colorList_[p];

    // Materials are kept per colour pair, not per section: with four pairs, sections 0, 4 and 8
    // use the same one.
    auto& bgMaterial = bgMaterialMap_[p];
    if (!bgMaterial) {
        bgMaterial = Clone(bgMaterialTemplate, Map2Art::kBgMaterial);
        bgMaterial->SetColor("_Color", pair[0]);
        bgMaterial->SetColor("_Color2", pair[1]);
    }
    bgTemplate = LoadTemplate(bgTemplate, Map2Art::kBgTemplate);
    if (bgTemplate && bgView) {
        engine::Object* bg = engine::Instantiate(*bgTemplate, &bgView->object());
        auto& rect = engine::ui::RequireRect(*bg);
        // The first and the last possible section get a background of double height. This must
        // precede PaintBackground, which takes the final size for its gradient.
        if (index == 0 || index == kLastSection)
            rect.SetSizeDelta({rect.SizeDelta().x, rect.SizeDelta().y * 2});
        glm::vec3 at = bg->transform().LocalPosition();
        // Backgrounds after the first sit one section higher than their index alone gives: section
        // 1 is at 1022 and section 2 at 1533, while section 0 stays at 0.
        at.y = index > 0 ? index * MAP_HEIGHT + MAP_HEIGHT : 0;
        bg->transform().SetLocalPosition(at);
        if (auto* image = bg->GetComponent<engine::ui::Image>())
            PaintBackground(*image, *bgMaterial, rect.SizeDelta());
        bg->transform().SetSiblingIndex(index);
    }

    auto& mapMaterial = mapMaterialMap_[p];
    if (!mapMaterial) {
        mapMaterial = Clone(mapMaterialTemplate, Map2Art::kMapMaterial);
        // The pair is swapped compared with the background. PaintArt reads "_Color", so the art
        // takes a pale form of the second colour, the one at the top of the background.
        mapMaterial->SetColor("_Color", pair[1]);
        mapMaterial->SetColor("_Color2", pair[0]);
    }
    // One number selects both the picture and the button layout, so the two stay matched. Section
    // 14 is tile 1 again.
    const int tile = map2::TileNumber(index);
    mapTemplate = LoadTemplate(mapTemplate, Map2Art::kMapTemplate);
    if (mapTemplate && mapView) {
        engine::Object* art = engine::Instantiate(*mapTemplate, &mapView->object());
        if (auto* image = art->GetComponent<engine::ui::Image>()) {
            char path[40];
            std::snprintf(path, sizeof(path), "Map2/Texture/TILES-%02d", tile);
            image->SetSprite(Map2Art::Tile(path));
            PaintArt(*image, *mapMaterial);
        }
        glm::vec3 at = art->transform().LocalPosition();
        at.y = index * MAP_HEIGHT;
        art->transform().SetLocalPosition(at);
        // New art goes to the front of the sibling list, so the art ends up in the reverse of the
        // backgrounds' order.
        art->transform().SetAsFirstSibling();
    }

    const engine::Template* layout =
        engine::Templates::Find(Map2Art::kPositionTemplatePrefix + std::to_string(tile));
    const engine::Template* grid = engine::Templates::Find(Map2Art::kGridTemplate);
    const engine::Template* boss = engine::Templates::Find(Map2Art::kGridBossTemplate);
    if (!layout || !grid || !boss || !gridView) {
        engine::Log::Error("Map button templates not found for section " + std::to_string(index));
        return;
    }
    // The layout is instantiated only to read the places of its children, and it is destroyed
    // after the loop.
    engine::Object* places = engine::Instantiate(*layout);
    const int reached = UserDataUtil::GetCurrentLevel();
    for (int k = 0; k < places->transform().ChildCount(); ++k) {
        // Child order decides the level: section 3, child 4 is level 35, a boss button.
        int level = map2::kLevelsPerSection * index + 1 + k;
        // Levels rise with k, so the first one out of range ends the loop. The last place of
        // section 99 would be level 1000 and stays empty.
        if (level > reached || level >= map2::kLevelLimit) break;
        glm::vec3 place = places->transform().GetChild(k)->LocalPosition();
        engine::Object* button = engine::Instantiate(map2::IsBoss(k) ? *boss : *grid, &gridView->object());
        if (auto* cell = button->GetComponent<Map2Grid>()) {
            // The callback holds this map's pointer, so it must not be called after the map is
            // gone.
            cell->m_OnClick = [this](int v) { OnGridClick(v); };
            cell->m_Level = level;
        }
        // Button heights count from one section above the section's base: a place at 128 in
        // section 2 lands at 1533 + 128 = 1661.
        button->transform().SetLocalPosition({place.x, index * MAP_HEIGHT + MAP_HEIGHT + place.y, place.z});
    }
    engine::Destroy(places);
}

void Map2::OnGridClick(int level) {
    if (level > UserDataUtil::GetCurrentLevel()) return;
    const UserLevelDataV3* record = UserDataUtil::GetUserLevelData(level);
    // A level without a record counts as zero gems collected.
    int got = record ? static_cast<int>(record->gotCrystals.size()) : 0;
    if (MapDialog* dialog = mapDialog.get())
        dialog->Show(level, got, GetMaxCrystalNum(level), [this](int v) { OnPlayClick(v); });
}

void Map2::OnPlayClick(int level) {
    map_common::StartLevel(level, m_bClicked);
}

}  // namespace ballvornel
