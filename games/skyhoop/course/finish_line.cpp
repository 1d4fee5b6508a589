/*
 * Keeps the swish count of a challenge run and ends the run once the challenge says its condition
 * cannot be met. A new game zeroes the counters and stores the challenge that the later handlers
 * ask; without one the line and its collider are switched off. A success sets off the sound, the
 * text and the bursts.
 */
#include "games/skyhoop/course/finish_line.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "games/skyhoop/challenges/challenge.h"

namespace skyhoop {

void FinishLine::OnCreate() {
    Singleton<FinishLine>::OnCreate();
    myCollider = object().GetComponent<engine::BoxCollider2D>();
}

void FinishLine::OnNewGame(Challenge* challenge) {
    swishes = notSwishes = hoops = 0;
    currentChallenge = challenge;
    bool shown = challenge != nullptr;
    for (size_t i = 0; i < lines.size() && i < 2; ++i)
        if (lines[i]) lines[i]->SetEnabled(shown);
    if (myCollider) myCollider->SetEnabled(shown);
}

void FinishLine::OnPassHoop(int swish) {
    Challenge* challenge = currentChallenge.get();
    if (!challenge) return;
    if (swish > 1) ++swishes;
    ++hoops;
    if (challenge->CannotWinCondition(swishes, 0)) {
        // The run may continue after this game over, so the swish that broke the condition is
        // taken back: a failing fourth leaves 3 counted. The pass itself stays in hoops.
        if (swish > 1) --swishes;
        Neuron::GameOver(GameOverType::CanContinue);
    }
}

void FinishLine::NextIsNotSwish() {
    Challenge* challenge = currentChallenge.get();
    ++notSwishes;
    if (challenge && challenge->CannotWinCondition(swishes, notSwishes)) {
        --notSwishes;
        Neuron::GameOver(GameOverType::CanContinue);
    }
}

void FinishLine::OnGameOver(GameOverType type) {
    if (type != GameOverType::Success) return;
    StartRoutine(PopParticles());
    if (showEventText) showEventText(kCompleteText, kCompleteColor);
}

engine::Routine FinishLine::PopParticles() {
    if (successSound) successSound->Play();
    for (size_t i = 0; i < particles.size(); ++i) {
        // The wait comes before each burst, so the first plays 0.2 s after the sound starts.
        co_await engine::WaitSeconds(kBurstGap);
        if (engine::ParticleSystem* p = particles[i].get()) p->Play();
    }
}

}  // namespace skyhoop
