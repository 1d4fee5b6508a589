#pragma once
// The result screen after a clear or a loss: the level gauge, the completion line, the score and the
// gems; after a loss first the continue offer, then the map, retry and (when unlocked) next buttons.
// Children: "PanelB" (with "ProgressGauge", "Progress", "Score", "Crystal/Text"), "Ui" (with
// "Buttons", "Buttons/btnNext"), "ContinuePanel".

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

namespace ballvornel {

class ContinuePanel;
class ProgressGauge;

// "N% COMPLETED" for a try that passed `progress` of `progressMax` shapes.
std::string CompletionLine(int progress, int progressMax);

class ResultControl : public engine::Component {
public:
    enum class State { Showing = 0, Continue = 1, Idle = 2 };
    static constexpr float kOpeningSeconds = 0.5f;

    std::function<void()> onClickContinue, onClickMap, onClickNext, onClickRetry;

    void Show(bool bCleared, bool bShowContinue, bool bNext, int level, int progress, int progressMax,
              const std::string& materialType, int score, int crystalNum);
    bool IsPlaying() const { return playing_; }
    State CurrentState() const { return state_; }
    void OnNextClick();
    void OnRetryClick();
    void OnMapClick();
    void OnBgClick();
    // Hides the map button while the build has no level map to open.
    void SetMapAvailable(bool available);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void ChangeState(State next);
    void EndOpening();

    engine::Ref<ContinuePanel> continuePanel_;
    engine::Ref<engine::Object> panelA_, panelB_, ui_, txtSuccess_, txtFailure_, buttons_, nextButton_,
        mapButton_;
    engine::Ref<ProgressGauge> gauge_;
    engine::Ref<engine::ui::Text> progressText_, scoreText_, crystalText_;
    State state_ = State::Idle;
    bool playing_ = false;
    bool cleared_ = false;
    bool showContinue_ = false;
    bool next_ = false;
    int level_ = 0, progress_ = 0, progressMax_ = 1, score_ = 0, crystalNum_ = 0;
    std::string materialType_;
    float openingElapsed_ = 0;
};

}  // namespace ballvornel
