/*
 * Shows the praise for a combo: OnPerfect starts the animation, sets the text from MessageFor and
 * plays the sound, each only if its part is set.
 */
#include "games/tintroll/points/u_perfect.h"

#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "games/tintroll/views/audio_player_helper.h"

namespace tintroll {

std::string UPerfect::MessageFor(int n) const {
    if (n < 3) return {};
    // A combo of 3 gives index 0 and 8 gives 5, the last of the six default messages; 9 gives 6
    // and falls through to the "x10" form.
    const auto index = static_cast<size_t>(n - 3);
    if (index < Messages.size()) return Messages[index];
    // Widened before the addition, so the largest int does not overflow.
    return "x" + std::to_string(static_cast<long long>(n) + 1) + " " + OutOfRangeMessage;
}

void UPerfect::OnPerfect(int n) {
    if (n < 3) return;
    if (engine::Animator* a = _animator.get()) {
        a->SetEnabled(true);
        a->Play("Perfect");
    }
    if (engine::ui::Text* text = messageText.get()) text->SetText(MessageFor(n));
    if (comboPerformedSound) AudioPlayerHelper::Play(comboPerformedSound);
}

}  // namespace tintroll
