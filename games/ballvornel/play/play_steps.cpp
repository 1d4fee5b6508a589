/*
 * Holds the steps that go with entering a play state, without any state of their own: they work on
 * the GameContent passed in and on the saved user data. EnterPlaying releases the ball, EnterDead
 * or CelebrateClear books the end of the try, and OpenResult then settles achievements and score
 * and saves. Parts missing from the content are skipped.
 */
#include "games/ballvornel/play/play_steps.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/body.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/layout_marks.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/data/achievement_util.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/hud.h"
#include "games/ballvornel/screens/idle_ui.h"
#include "games/ballvornel/screens/result_control.h"
#include "games/ballvornel/screens/small_dialogs.h"
#include "games/ballvornel/services/ui_sound.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel::play_steps {

engine::Body* BallBody(GameContent& content) {
    PlayerControl* ball = content.playerControl.get();
    return ball ? ball->object().GetComponent<engine::Body>() : nullptr;
}

// Without a ball this is the origin, so effects placed by it still get a valid position.
glm::vec3 BallPosition(GameContent& content) {
    PlayerControl* ball = content.playerControl.get();
    return ball ? ball->transform().Position() : glm::vec3(0);
}

// Under the new score logic a landing on level 7 is worth 7 points, otherwise 1.
int ScoreStep(int level) {
    return ABTest::IsNewScoreLogic() ? level : 1;
}

// Walks all shapes, so that enabling the current one also disables the rest; with false none stays
// enabled.
void PresentShape(GameContent& content, bool presented) {
    Stage* stage = content.stage.get();
    if (!stage) return;
    for (StageShape* shape : stage->GetShapes())
        if (shape)
            if (auto* figure = shape->object().GetComponent<engine::ui::Figure>())
                figure->SetEnabled(presented && shape == stage->CurrentShape());
}

void EnterPlaying(GameContent& content, bool& notification) {
    PresentShape(content, false);
    if (auto* input = content.inputManager.get()) input->Resume();
    if (auto* idle = content.idleUI.get()) idle->Hide();
    // Fades the hint out only if it was shown, and clears the caller's flag through the reference.
    if (notification) {
        if (Hud* hud = content.hud.get()) hud->PlayFadeoutNotificationMessage();
        notification = false;
    }
    if (engine::Body* body = BallBody(content)) body->SetKinematic(false);
    if (auto* ball = content.playerControl.get()) ball->Play();
}

void EnterDead(GameContent& content) {
    // Freezes the ball where it died, so a result particle placed later by BallPosition appears
    // there.
    if (engine::Body* body = BallBody(content)) body->SetKinematic(true);
    if (auto* input = content.inputManager.get()) input->Pause();
    UiSound::Lose();
    UserDataUtil::IncrementLossesNum();
    UserDataUtil::IncrementPlayCount();
    UserDataUtil::UpdateConsecutiveDays();
}

// level must be the one just played, so call this before raising it. The score is added before the
// HUD reads the total, and passing shapeCount twice shows full progress.
int CelebrateClear(GameContent& content, int level, int shapeCount, glm::vec3 goalPosition) {
    if (auto* ball = content.playerControl.get()) ball->PauseHaptic();
    int step = ScoreStep(level);
    UserDataUtil::AddScore(step);
    UserDataUtil::IncrementPlayCount();
    UserDataUtil::UpdateConsecutiveDays();
    if (Hud* hud = content.hud.get()) {
        hud->Progress(UserDataUtil::GetScore(), shapeCount, shapeCount);
        hud->PlayGetScoreTextAnimation(BallPosition(content) + glm::vec3(0, 1, 0), step);
    }
    if (auto* goal = content.goalParticle.get()) {
        goal->transform().SetPosition(goalPosition + glm::vec3(0, 0.5f, 0));
        goal->object().SetActive(true);
        goal->Play();
    }
    UiSound::Win();
    return step;
}

// Returns the score from before the reset: a death with 37 points returns 37 and leaves 0, while a
// clear keeps 37. Saving comes after the reset so that the new score is what gets written.
int OpenResult(GameContent& content, bool cleared) {
    std::vector<Constant::AchievementData> achieved = AchievementUtil::UpdateAchievement();
    // Several achievements can arrive at once; only the first gets a popup.
    if (!achieved.empty())
        if (auto* popup = content.unlockPopup.get()) popup->Play(achieved.front().id);
    int tempScore = UserDataUtil::GetScore();
    if (!cleared) UserDataUtil::ResetScore();
    UserDataUtil::Save();
    if (auto* ball = content.playerControl.get()) ball->Stop();
    if (ResultControl* result = content.resultControl.get()) result->object().SetActive(true);
    return tempScore;
}

// Restarts both measures behind ShouldDisplayInterstitial, the count of finished tries and the
// time stamp.
void BookInterstitial() {
    UserDataUtil::ResetLossesNum();
    UserDataUtil::RefreshLastAdsCompletedAt();
    UserDataUtil::Save();
}

void BookRewardedContinue(int tempScore) {
    UserDataUtil::ResetLossesNum();
    UserDataUtil::RefreshLastAdsCompletedAt();
    // Takes the value OpenResult returned, since the stored score was reset at the death.
    UserDataUtil::SetScore(tempScore);
}

}  // namespace ballvornel::play_steps
