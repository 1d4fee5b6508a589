/*
 * Fills and recolours one list row and passes its clicks on to the challenge screen. Init stores
 * the challenge and writes the title, and RefreshSlot then draws the number and colours from the
 * challenge's current state, so it has to run again after a completion.
 */
#include "games/swishbolt/challenges/challenge_slot.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/swishbolt/challenges/challenge_ui.h"
#include "games/swishbolt/challenges/swishbolt_challenge.h"
#include "games/swishbolt/screens/custom_button.h"
#include "games/swishbolt/screens/text_thick.h"

namespace swishbolt {

// A null challenge gives an empty title. The number is not drawn here but by RefreshSlot, from the
// index stored now.
void ChallengeSlot::Init(SwishboltChallenge* c, int slotIndex) {
    challenge = c;
    buttonIndex = slotIndex;
    std::string title = c ? c->GetTitle() : std::string();
    for (const auto& text : {references.text1, references.text2, references.text3})
        if (engine::ui::Text* t = text.get()) t->SetText(title);
}

// The number is written even without a challenge, while the colours need one. Index 0 shows as 1.
void ChallengeSlot::RefreshSlot() {
    if (TextThick* index = references.indexText.get()) index->SetText(std::to_string(buttonIndex + 1));
    SwishboltChallenge* c = challenge.get();
    if (!c) return;
    const EditorReferences& r = references;
    switch (c->difficulty) {
        case Difficulty::Easy:
            SetColorPattern(c->isComplete ? r.easyColorPatternCompleted : r.easyColorPattern);
            break;
        case Difficulty::Medium:
            SetColorPattern(c->isComplete ? r.mediumColorPatternCompleted : r.mediumColorPattern);
            break;
        case Difficulty::Hard:
            SetColorPattern(c->isComplete ? r.hardColorPatternCompleted : r.hardColorPattern);
            break;
    }
}

void ChallengeSlot::SetColorPattern(const ColorPattern& pattern) {
    if (auto* t = references.text1.get()) t->SetColor(pattern.text);
    if (auto* t = references.text2.get()) t->SetColor(pattern.textShadow1);
    if (auto* t = references.text3.get()) t->SetColor(pattern.textShadow2);
    if (auto* i = references.buttonImage1.get()) i->SetColor(pattern.button);
    if (auto* i = references.buttonImage2.get()) i->SetColor(pattern.buttonShadow);
}

// The button stays pressed while the pop-up is open; ChallengeUI::HideDescription releases it.
void ChallengeSlot::CALLBACK_BUTTON_OnClickChallenge() {
    if (CustomButton* button = references.customButton.get()) button->CALLBACK_BUTTON_Press();
    if (ChallengeUI* screen = ui.get()) screen->ShowPopUp(challenge.get());
}

}  // namespace swishbolt
