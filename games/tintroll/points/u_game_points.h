#pragma once
// The point display: the stored total, and for each award a floating text of its kind (simple,
// combo, fever) that rises from the anchor and is gone 10 s later. A lost level freezes it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/tintroll/points/game_points_manager.h"

namespace engine {
class Object;
class Template;
namespace ui {
class Text;
}
}  // namespace engine

namespace tintroll {

class UGamePoints : public engine::Component {
public:
    static constexpr float kFloatingTextSeconds = 10;

    const engine::Template* feverAnimatedTextTemplate = nullptr;
    const engine::Template* comboAnimatedTextTemplate = nullptr;
    const engine::Template* simpleAnimatedTextTemplate = nullptr;
    engine::Ref<engine::Object> pointsSpawnAnchor;
    engine::Ref<engine::ui::Text> targetText;

    void UpdateText(int newScore, GamePointsManager::EGamePointsType pointsType);
    void AnimateText(int newScore, GamePointsManager::EGamePointsType pointsType);

    void OnStart() override;

private:
    engine::Ref<GamePointsManager> _gamePointsManager;
};

}  // namespace tintroll
