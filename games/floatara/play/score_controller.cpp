/*
 * Counts the score up with time while a play runs and shows it. startScore and stopScore switch
 * the counting through running_, and OnUpdate does the adding. score is static and shared with the
 * results panel and the death code, so it outlasts a reload.
 */
#include "games/floatara/play/score_controller.h"

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/rules/score_text.h"
#include "games/floatara/rules/section_order.h"
#include "games/floatara/util/movements.h"

namespace floatara {
namespace {

constexpr float kDimAlpha = 150.0f / 255.0f;
constexpr float kFade = 0.2f;

// Null for an unset parent or a missing child.
engine::Object* ChildOf(const engine::Ref<engine::Object>& parent, const char* name) {
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform().Find(name);
    return t ? &t->object() : nullptr;
}

}  // namespace

void ScoreController::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    running_ = false;
    if (engine::Object* text = ChildOf(scoreObject, "Score"))
        scoreText_ = text->GetComponent<engine::ui::Text>();
}

void ScoreController::OnUpdate() {
    if (!running_) return;
    // Scaled by the frame time, so the rate does not depend on the frame rate: a speed of 10 adds
    // 0.2 in a frame of 0.02 s.
    score += speed * engine::Time::DeltaTime();
    if (scoreText_) scoreText_->SetText(FormatF0(score));
}

// Brings in the labels without starting the count; the numbers fade to full opacity, the captions
// and lines to about 0.59.
void ScoreController::enableScore() {
    Movements* movements = Movements::Instance();
    if (!movements) return;
    movements->startFadeIn(ChildOf(levelObject, "LVL"), kFade, 1.0f);
    movements->startFadeIn(ChildOf(levelObject, "Line"), kFade, kDimAlpha);
    movements->startFadeIn(ChildOf(levelObject, "Level"), kFade, kDimAlpha);
    movements->startFadeIn(ChildOf(scoreObject, "Score"), kFade, 1.0f);
    movements->startFadeIn(ChildOf(scoreObject, "Line"), kFade, kDimAlpha);
    movements->startFadeIn(ChildOf(scoreObject, "Distance"), kFade, kDimAlpha);
}

void ScoreController::startScore() {
    // A continued play skips the reset and goes on from the old score, level count and section.
    if (!FloataraGameController::contiuned) {
        score = 0;
        Spawner::levelCount = 0;
        Spawner::lastIndex = 0;
        Spawner::doneLevels = {};
    }
    // Both texts are written at once, so a continued play shows its old values before the first
    // frame is counted.
    if (levelText) levelText->SetText(LevelText(Spawner::levelCount));
    if (scoreText_) scoreText_->SetText(FormatF0(score));
    running_ = true;
}

void ScoreController::stopScore() {
    // Leaves score as it stands for the best-score check and the results.
    running_ = false;
}

}  // namespace floatara
