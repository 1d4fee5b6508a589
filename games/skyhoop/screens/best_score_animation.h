#pragma once
// The new-best celebration: after a record in an endless run, the returning menu shows NEW BEST:,
// half a second later the badge pops with its sound, and the particle bursts follow one by one.

#include <vector>

#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"

namespace engine {
class AudioSource;
class ParticleSystem;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace skyhoop {

class BestScoreAnimation : public Singleton<BestScoreAnimation> {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kParticleInterval = 0.2f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr const char* kNewBest = "New Best:";

    // Scene settings.
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::ui::Text> bestScoreText;

    bool shouldPlay() const { return shouldPlay_; }
    // Whether the badge has popped since the last return to the menu.
    bool Played() const { return played; }
    // From the return to the menu after a record until the next game: the menu's best text is ours.
    bool ShowsNewBest() const { return showsNewBest; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnGameOver(GameOverType type) override;
    void OnBackToMenu() override;

private:
    void Celebrate();

    bool shouldPlay_ = false;
    bool played = false;
    bool showsNewBest = false;
    int newBest = 0;
    float popAge = -1;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<Challenge> currentChallenge;
    engine::Ref<engine::ui::CanvasGroup> uiGroup;
};

}  // namespace skyhoop
