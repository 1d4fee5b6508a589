#pragma once
// The older level map: 250 buttons on a fixed path over three parallax layers. Selected only when the
// sectioned map is off and the older one on, which this build never does; kept with its own rules.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class RectTransform;
class ScrollView;
}  // namespace engine::ui

namespace ballvornel {

class MapDialog;
class MapGrid;

namespace parallax {

inline constexpr int kLevels = 250;
inline constexpr const char* kGridMissing = "Grid Text not found.";

// "column row" lines up to the first empty line; none when a line does not hold two integers.
std::optional<std::vector<glm::ivec2>> ParseGridText(std::string_view text);
// A button's place for a grid cell; the tall notched screen puts the rows lower.
glm::vec2 GridPosition(glm::ivec2 cell, bool tallScreen);
// The line between two button centres: its midpoint, angle in degrees and length.
struct Border {
    glm::vec2 centre;
    float angle, length;
};
Border BorderBetween(glm::vec2 from, glm::vec2 to);
// The content height for the reached level's button (the 250th at most).
float ContentHeight(const std::vector<glm::vec2>& positions, int reachedLevel);

}  // namespace parallax

class MapParallax : public engine::Component {
public:
    static constexpr engine::Color OPEN_COLOR{1, 1, 1, 1};
    static constexpr engine::Color CLOSE_COLOR{1, 1, 1, 0.5f};

    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<engine::ui::RectTransform> scrollContent, distantView, closeView, nearView, gridView;
    engine::Ref<MapDialog> mapDialog;
    float ratioDistant = 0.7f, ratioClose = 0.8f, ratioNear = 0.9f;

    void OnScrollValueChanged();
    void OnGridClick(int level);
    void OnPlayClick(int level);
    int GetMaxCrystalNum(int level) const;
    const std::vector<glm::vec2>& GridPositions() const { return gridPositions_; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CreateButtons();

    std::vector<glm::vec2> gridPositions_;
    std::vector<engine::Ref<MapGrid>> mapGrids_;
    std::map<int, int> crystalMap_;
    bool m_bClicked = false;
};

// Components of the first map design; they hold their settings and do nothing.
class Map : public engine::Component {
public:
    struct MapPanelConfig {
        float height;
        std::vector<const char*> gradation;
    };
    static constexpr float BOTTOM_MARGIN = 30;
    static inline const std::vector<MapPanelConfig> mapPanelConfigs = {
        {1000, {"2b8b6b", "d1c266", "f85808"}}};

    engine::Ref<engine::ui::RectTransform> scrollContent, distantView, closeView, gridView;
};

class MapGenerator : public engine::Component {};

}  // namespace ballvornel
