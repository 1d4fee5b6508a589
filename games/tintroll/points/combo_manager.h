#pragma once
// Turns a run of good hits into growing awards, times the level's number L: the first two hits of a
// run give 1 x L, the n-th from the third on (n - 1) x L with the combo sound a pitch step higher
// each time; a fire hit gives 10 x L and starts the run again; a hit flagged fever gives 20 x L
// whatever else it was. Cashing the combo raises arrowComboEvent with the run's length, once, while
// the level runs. One per level scene; the run starts at 0 with each level.

#include <memory>

#include "engine/core/ref.h"
#include "helper_library/events/template_event.h"
#include "helper_library/singletons/component_singleton.h"

namespace engine {
class AudioClip;
}

namespace tintroll {

class GameConfig;
class GamePointsManager;
class WorldManager;

class ComboManager : public helper::ComponentSingleton<ComboManager> {
public:
    std::shared_ptr<engine::AudioClip> comboArrowClip;
    float pitchStep = 0.3f;
    helper::TemplateEvent<int> arrowComboEvent;

    int ComboArrows() const { return _comboArrows; }
    int ComboArrowsNum() const { return _comboArrows > 2 ? _comboArrows - 2 : 0; }
    // Real seconds since the last hit.
    float Delay() const;

    void OnGoodHit(bool isFire, bool wasFeverHit);
    void OnFeverFire() { PerformCombo(); }
    void PerformCombo();

protected:
    void OnSetUp() override;

private:
    engine::Ref<WorldManager> _worldManager;
    engine::Ref<GameConfig> _gameConfig;
    int _comboArrows = 0;
    float _lastCircleRemovedTime = 0;
    engine::Ref<GamePointsManager> _gamePointsManager;
};

}  // namespace tintroll
