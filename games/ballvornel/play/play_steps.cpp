#include "games/ballvornel/play/play_steps.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/body.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/hud.h"
#include "games/ballvornel/screens/idle_ui.h"
#include "games/ballvornel/services/ui_sound.h"

namespace ballvornel::play_steps {

engine::Body* BallBody(GameContent& content) {
    PlayerControl* ball = content.playerControl.get();
    return ball ? ball->object().GetComponent<engine::Body>() : nullptr;
}

glm::vec3 BallPosition(GameContent& content) {
    PlayerControl* ball = content.playerControl.get();
    return ball ? ball->transform().Position() : glm::vec3(0);
}

int ScoreStep(int level) {
    return ABTest::IsNewScoreLogic() ? level : 1;
}

void EnterPlaying(GameContent& content, bool& notification) {
    if (auto* input = content.inputManager.get()) input->Resume();
    if (auto* idle = content.idleUI.get()) idle->Hide();
    if (notification) {
        if (Hud* hud = content.hud.get()) hud->PlayFadeoutNotificationMessage();
        notification = false;
    }
    if (engine::Body* body = BallBody(content)) body->SetKinematic(false);
    if (auto* ball = content.playerControl.get()) ball->Play();
}

void EnterDead(GameContent& content) {
    if (engine::Body* body = BallBody(content)) body->SetKinematic(true);
    if (auto* input = content.inputManager.get()) input->Pause();
    UiSound::Lose();
    UserDataUtil::IncrementLossesNum();
    UserDataUtil::IncrementPlayCount();
    UserDataUtil::UpdateConsecutiveDays();
}

}  // namespace ballvornel::play_steps
