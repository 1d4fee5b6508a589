/*
 * Celebrates a new best score in the menu, spread over several callbacks. OnGameOver notes the
 * record, OnBackToMenu writes the text and schedules the named methods, Celebrate starts the pop,
 * and OnUpdate animates it. The shouldPlay_ flag carries the news from the end of the run to the
 * menu and is used up there.
 */
#include "games/skyhoop/screens/best_score_animation.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/render/particles/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/score.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/pages/text_traduction.h"
#include "games/skyhoop/pages/translator.h"

namespace skyhoop {

void BestScoreAnimation::OnCreate() {
    Singleton<BestScoreAnimation>::OnCreate();
    source = object().GetComponent<engine::AudioSource>();
    uiGroup = object().GetComponent<engine::ui::CanvasGroup>();
    if (uiGroup) uiGroup->SetAlpha(0);
    shouldPlay_ = false;
    RegisterMethod("Celebrate", [this] { Celebrate(); });
    // Invoke finds methods by name, so 16 names are registered whatever the list holds now. The
    // index is checked when a burst fires, which allows particles to be filled in later.
    for (size_t k = 0; k < 16; ++k)
        RegisterMethod("Burst" + std::to_string(k), [this, k] {
            if (k < particles.size() && particles[k]) particles[k]->Play();
        });
}

void BestScoreAnimation::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    showsNewBest = false;
}

void BestScoreAnimation::OnGameOver(GameOverType type) {
    // A set currentChallenge means the run was not an endless one.
    if (type != GameOverType::Fail || currentChallenge) return;
    Stats* stats = Stats::i();
    GameCenterButton* scores = GameCenterButton::i();
    // Strictly greater: equalling a best of 12 with another 12 is no record.
    if (stats && scores && stats->GetScore() > scores->GetScore(GameCenterButton::kBestScore)) {
        shouldPlay_ = true;
        newBest = stats->GetScore();
    }
}

void BestScoreAnimation::OnBackToMenu() {
    if (uiGroup) uiGroup->SetAlpha(0);
    played = false;
    popAge = -1;
    // Drops a pop or bursts still pending from an earlier return, which would otherwise play over
    // this one.
    CancelInvoke();
    if (!shouldPlay_) return;
    shouldPlay_ = false;
    showsNewBest = bestScoreText.get() != nullptr;
    // The registry stores the record after this return, so the run's score is the new best.
    if (bestScoreText)
        bestScoreText->SetText("<color=#ff8800>" + Upper(Translator::Translate(kNewBest)) + "</color> " +
                               std::to_string(newBest));
    // The pop comes at 0.5 s and the bursts at 0.7, 0.9, 1.1 s and so on, up to the 16 registered
    // names.
    Invoke("Celebrate", kStartDelay);
    size_t bursts = std::min<size_t>(particles.size(), 16);
    for (size_t k = 0; k < bursts; ++k)
        Invoke("Burst" + std::to_string(k), kStartDelay + kParticleInterval * static_cast<float>(k + 1));
}

void BestScoreAnimation::Celebrate() {
    played = true;
    popAge = 0;
    if (source) source->Play();
}

// The badge fades in from large to its size.
void BestScoreAnimation::OnUpdate() {
    // A negative age means no pop is running.
    if (popAge < 0) return;
    popAge += engine::Time::DeltaTime();
    float t = std::min(1.0f, popAge / kPopSeconds);
    if (uiGroup) uiGroup->SetAlpha(t);
    // Shrinks from 1.6 to 1 as the alpha rises; halfway, at 0.15 s, the scale is 1.3.
    float scale = 1 + 0.6f * (1 - t);
    transform().SetLocalScale({scale, scale, 1});
    if (t >= 1) popAge = -1;
}

}  // namespace skyhoop
