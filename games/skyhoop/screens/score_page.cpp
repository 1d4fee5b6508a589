/*
 * Shows the score during runs without a challenge and swaps it for a cross when a run fails. Show
 * and Hide only set a direction, and OnUpdate then moves the alpha towards it frame by frame.
 * OnNewGame has to store the challenge before Show runs, because Show uses it to decide whether
 * the score appears.
 */
#include "games/skyhoop/screens/score_page.h"

#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/pages/shown.h"

namespace skyhoop {

void ScorePage::OnCreate() {
    Page<ScorePage>::OnCreate();
    failSound = object().GetComponent<engine::AudioSource>();
}

void ScorePage::Show() {
    visible = true;
    fading = true;
    Shown(score.get(), !currentChallenge);
    Shown(cross.get(), false);
}

void ScorePage::Hide() {
    visible = false;
    fading = true;
}

void ScorePage::OnUpdate() {
    if (!fading || !self) return;
    float step = FADE_SPEED * engine::Time::DeltaTime();
    // Starting from the present alpha lets a Hide during a fade-in turn round without a jump.
    float alpha = self->Alpha();
    if (visible) {
        alpha += step;
        if (alpha >= 1) alpha = 1, fading = false;
    } else {
        alpha -= step;
        if (alpha <= 0) alpha = 0, fading = false;
    }
    self->SetAlpha(alpha);
}

void ScorePage::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    if (!challenge && score) score->SetText("0");
}

void ScorePage::OnPassHoop(int) {
    if (currentChallenge || !score) return;
    if (Stats* stats = Stats::i()) score->SetText(std::to_string(stats->GetScore()));
}

void ScorePage::OnGameOver(GameOverType type) {
    // A cross already up means this death has been handled, so the sound does not play twice; the
    // next Show takes the cross down again.
    if (type == GameOverType::Success || CrossShown()) return;
    if (failSound) failSound->Play();
    Shown(score.get(), false);
    Shown(cross.get(), true);
}

bool ScorePage::CrossShown() const {
    return cross && cross->object().ActiveSelf();
}

}  // namespace skyhoop
