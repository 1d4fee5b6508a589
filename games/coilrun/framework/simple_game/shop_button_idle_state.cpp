/*
 * Counts frame time down while the idle state plays and sets the animator's trigger once it is
 * spent.
 */
#include "games/coilrun/framework/simple_game/shop_button_idle_state.h"

#include "engine/anim/animator.h"
#include "engine/time/time.h"

namespace coilrun::GameFramework::SimpleGame {

void ShopButton_IdleState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // The duration is read before the flag is cleared; the other way round the first wait would be
    // 3 s, not 1 s.
    remainingTime_ = IdleDuration();
    firstIdle_ = false;
}

void ShopButton_IdleState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    remainingTime_ -= engine::Time::DeltaTime();
    if (remainingTime_ <= 0) animator.SetTrigger(idleEndTrigger);
}

}  // namespace coilrun::GameFramework::SimpleGame
