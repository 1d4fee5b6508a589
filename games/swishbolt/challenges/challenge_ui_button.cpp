/*
 * Labels a row with its number and tints its background from a configurable list of colours.
 * Indices are 0-based inside and shown from 1, so SetIndex(0) reads "Challenge 1".
 */
#include "games/swishbolt/challenges/challenge_ui_button.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/swishbolt/challenges/challenge_ui.h"

namespace swishbolt {

void ChallengeUIButton::SetIndex(int id) {
    challengeIndex_ = id;
    if (engine::ui::Text* text = references.challengeText.get())
        text->SetText("Challenge " + std::to_string(id + 1));
}

void ChallengeUIButton::SetDifficulty(int difficulty) {
    // The valid range follows the configured list: with three colours, 0 to 2 pass and 3 is
    // refused before it can index past the end.
    if (difficulty < 0 || difficulty >= static_cast<int>(references.difficultyColors.size())) {
        engine::Log::Warning("ChallengeUIButton: no colour for difficulty " + std::to_string(difficulty));
        return;
    }
    if (engine::ui::Image* background = references.background.get())
        background->SetColor(references.difficultyColors[difficulty]);
}

}  // namespace swishbolt
