/*
 * Builds the scrolling map from a text file of grid cells and moves three background layers at
 * different speeds behind it. OnCreate loads the player data and gem table; OnStart then creates
 * buttons and connecting lines, sizes the content and starts the scroll glide. A tap on a button
 * opens the dialog, whose play callback starts the level. gridPositions_ and mapGrids_, filled in
 * CreateButtons, feed the content height, the lines and the tap lookup.
 */
#include "games/ballvornel/map/map_parallax.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/level/level_text.h"
#include "games/ballvornel/map/map_common.h"
#include "games/ballvornel/map/map_dialog.h"
#include "games/ballvornel/map/map_grid.h"
#include "games/ballvornel/screens/view_helper.h"

namespace ballvornel {

namespace parallax {

// One bad line rejects the whole text, while anything after the first blank line is ignored. A
// last line without a newline is still read, since its end is then the text's end.
std::optional<std::vector<glm::ivec2>> ParseGridText(std::string_view text) {
    std::vector<glm::ivec2> cells;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) break;
        size_t space = line.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        std::optional<int> column = ParseInt(line.substr(0, space));
        std::optional<int> row = ParseInt(line.substr(space + 1));
        if (!column || !row) return std::nullopt;
        cells.push_back({*column, *row});
    }
    return cells;
}

// Cell (2, 3) lands at (220, 350), or at (220, 480) on the tall screen.
glm::vec2 GridPosition(glm::ivec2 cell, bool tallScreen) {
    return {cell.x * 100.0f + 20, cell.y * 100.0f + (tallScreen ? 180 : 50)};
}

// The length is the centre distance minus a trim that depends on direction: 100 along an axis,
// falling to 71 at 45 degrees. From (0, 0) to (200, 0) the line is 100 long; to (200, 200) it is
// about 283 - 71 = 212. Taking the angle modulo 90 gives all four quadrants the same trim.
Border BorderBetween(glm::vec2 from, glm::vec2 to) {
    glm::vec2 d = to - from;
    float angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
    float a = std::fmod(std::abs(angle), 90.0f);
    float length = glm::length(d) - (std::abs((a - 45) / 45) * 29 + 71);
    return {(from + to) * 0.5f, angle, length};
}

float ContentHeight(const std::vector<glm::vec2>& positions, int reachedLevel) {
    if (positions.empty()) return 0;
    // The level is held between 1 and the number of positions before it becomes an index, so a
    // reached level of 0 uses the first button and 300 the 250th. The empty check above must come
    // first, as clamp needs a lower bound no greater than the upper.
    int index = std::clamp(std::min(reachedLevel, kLevels), 1, static_cast<int>(positions.size())) - 1;
    // A button at y 1050 gives a height of 1700; the cap of 12000 applies from y 11350 up.
    return std::min(positions[index].y + 650, 12000.0f);
}

}  // namespace parallax

void MapParallax::OnCreate() {
    crystalMap_ = map_common::PrepareMap();
}

void MapParallax::OnStart() {
    // Spreads a layer's children vertically to match its scroll speed. With the default ratios, a
    // child at 700 moves to 800 in the close layer and 900 in the near one. At content y -1000 the
    // layers sit at -700, -800 and -900, so those children still line up with a distant child at
    // 700.
    auto scaleChildren = [](engine::ui::RectTransform* view, float ratio) {
        if (!view) return;
        for (int i = 0; i < view->object().transform().ChildCount(); ++i)
            if (auto* child = view->object()
                                  .transform()
                                  .GetChild(i)
                                  ->object()
                                  .GetComponent<engine::ui::RectTransform>()) {
                glm::vec2 at = child->AnchoredPosition();
                child->SetAnchoredPosition({at.x, at.y * ratio});
            }
    };
    scaleChildren(closeView.get(), ratioClose / ratioDistant);
    scaleChildren(nearView.get(), ratioNear / ratioDistant);
    // Must precede the sizing below, which reads the positions it fills in. The sizing in turn
    // precedes the glide, because a normalized scroll position is relative to the content height.
    CreateButtons();
    if (auto* content = scrollContent.get())
        content->SetSizeDelta({content->SizeDelta().x,
                               parallax::ContentHeight(gridPositions_, UserDataUtil::GetCurrentLevel())});
    if (auto* scroll = scrollRect.get()) {
        scroll->ValueChanged().AddListener([this](glm::vec2) { OnScrollValueChanged(); });
        map_common::GlideScroll(*scroll, 0.9f, 1.0f, this);
    }
    if (auto* dialog = mapDialog.get()) dialog->Close();
}

void MapParallax::OnDestroy() {
    // The glide was started with this object as owner, so the same pointer ends it.
    map_common::StopGlide(this);
}

void MapParallax::CreateButtons() {
    std::optional<std::string> text = engine::Resources::LoadText("ballvornel/Map/grid");
    if (!text) {
        engine::Log::Error(parallax::kGridMissing);
        return;
    }
    std::optional<std::vector<glm::ivec2>> cells = parallax::ParseGridText(*text);
    if (!cells) {
        engine::Log::Error("Map grid line cannot be read");
        return;
    }
    bool tall = ViewHelper::IsMatchedIPhoneXScreenSize();
    // Positions are stored before the templates are checked, so the content still gets its height
    // when no buttons can be made.
    for (glm::ivec2 cell : *cells) gridPositions_.push_back(parallax::GridPosition(cell, tall));
    const engine::Template* grid = engine::Templates::Find("Map/UI/Grid");
    const engine::Template* boss = engine::Templates::Find("Map/UI/GridBoss");
    const engine::Template* border = engine::Templates::Find("Map/UI/Border");
    // The loop below indexes the positions by level without a bounds check, so at least 250 are
    // required; extra cells get no button. A missing border template is not an error here and only
    // leaves out the lines.
    if (!grid || !boss || !gridView || gridPositions_.size() < static_cast<size_t>(parallax::kLevels)) {
        engine::Log::Error("The older map lacks its button templates or places");
        return;
    }
    for (int level = 1; level <= parallax::kLevels; ++level) {
        engine::Object* o = engine::Instantiate(level % 5 == 0 ? *boss : *grid, &gridView->object());
        auto* cell = o->GetComponent<MapGrid>();
        if (!cell) continue;
        cell->Setup(level, GetMaxCrystalNum(level));
        cell->OnClick = [this](int v) { OnGridClick(v); };
        if (auto* rect = cell->GetUIRect()) rect->SetAnchoredPosition(gridPositions_[level - 1]);
        mapGrids_.push_back(cell);
    }
    if (!border) return;
    // Lines need a second pass because both end buttons must already be placed. Each takes its
    // colour from the later button, so the line from 6 to 7 turns opaque once level 7 is open.
    for (size_t i = 1; i < mapGrids_.size(); ++i) {
        MapGrid* a = mapGrids_[i - 1].get();
        MapGrid* b = mapGrids_[i].get();
        if (!a || !b) continue;
        parallax::Border line = parallax::BorderBetween(a->GetCenterPosition(), b->GetCenterPosition());
        engine::Object* o = engine::Instantiate(*border, &gridView->object());
        auto& rect = engine::ui::RequireRect(*o);
        rect.SetAnchoredPosition(line.centre);
        rect.SetSizeDelta({line.length, rect.SizeDelta().y});
        o->transform().SetLocalEulerAngles({0, 0, line.angle});
        if (auto* image = o->GetComponent<engine::ui::Image>())
            image->SetColor(b->IsOpen() ? OPEN_COLOR : CLOSE_COLOR);
        o->transform().SetAsFirstSibling();
    }
}

void MapParallax::OnScrollValueChanged() {
    const engine::ui::RectTransform* content = scrollContent.get();
    if (!content) return;
    float y = content->AnchoredPosition().y;
    // Only y follows the content, scaled by each layer's ratio; x keeps its own value.
    for (auto [view, ratio] : {std::pair{distantView, ratioDistant}, std::pair{closeView, ratioClose},
                               std::pair{nearView, ratioNear}})
        if (auto* rect = view.get()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y * ratio});
}

void MapParallax::OnGridClick(int level) {
    if (level > UserDataUtil::GetCurrentLevel()) return;
    // The search compares levels instead of indexing, because a button whose template has no
    // MapGrid is left out of the list and would shift later entries.
    for (const auto& ref : mapGrids_)
        if (MapGrid* cell = ref.get(); cell && cell->Level() == level) {
            if (MapDialog* dialog = mapDialog.get())
                dialog->Show(level, cell->GetCrystalNum(), cell->GetCrystalMax(),
                             [this](int v) { OnPlayClick(v); });
            return;
        }
}

void MapParallax::OnPlayClick(int level) {
    // m_bClicked is not reset in this class, so one map instance starts at most one level.
    map_common::StartLevel(level, m_bClicked);
}

int MapParallax::GetMaxCrystalNum(int level) const {
    return map_common::GemsOf(crystalMap_, level);
}

}  // namespace ballvornel
