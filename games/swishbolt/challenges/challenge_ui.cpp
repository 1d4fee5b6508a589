/*
 * Runs the challenge screen, from building the rows to handing the chosen challenge to the
 * manager. InitChallengeUI makes the slots, and RefreshUI redraws them with the overall progress.
 * A slot click reaches ShowPopUp, which stores the current challenge; the retry pop-up, the number
 * in the caption and LaunchChallenge all depend on that stored choice. LaunchChallenge locks the
 * input, closes the pop-up and loads the challenge after a short delay. Opening and closing
 * animate the same fade image and window, so each kills the other's tweens first.
 */
#include "games/swishbolt/challenges/challenge_ui.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/resources/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/challenges/challenge_slot.h"
#include "games/swishbolt/screens/custom_button.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/screens/ui_words.h"
#include "games/swishbolt/util/delay.h"

namespace swishbolt {
namespace {

// The window waits 0.1 s and grows for 0.3 s, so it is fully open after 0.4 s. Closing takes 0.1 s
// for the window and 0.2 s for the fade, which fits into the 0.2 s of kLaunchDelay; lengthen them
// together.
constexpr float kFadeSeconds = 0.2f;
constexpr float kOpenDelay = 0.1f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.1f;

// Tweens the alpha alone and keeps the image's colour. The image is the tween's target, which is
// how the Kill finds a fade still running; without it two fades would write the same alpha. The
// link ties the tween to the image, whose raw pointer the lambdas hold.
void FadeTo(engine::ui::Image* image, float alpha, float seconds) {
    engine::Tweens::Kill(image);
    engine::Tweens::To<float>([image] { return image->GetColor().a; },
                              [image](const float& a) { image->SetColor(image->GetColor().WithAlpha(a)); },
                              alpha, seconds)
        .SetTarget(image)
        .SetLink(*image);
}

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again: "{X}/{X}" with "7" becomes "7/7". The placeholder must not be empty, since
// an empty one matches at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void ChallengeUI::OnCreate() {
    canvasGroup_ = object().GetComponent<engine::ui::CanvasGroup>();
}

// Needs the manager and the slot template in place beforehand. Slots are appended without clearing
// earlier ones, so a second call would add the whole list again.
void ChallengeUI::InitChallengeUI() {
    ChallengeManager* manager = ChallengeManager::Instance();
    const engine::Template* slotTemplate = references.challengeSlotTemplate;
    if (!manager || !slotTemplate) {
        engine::Log::Warning("ChallengeUI: no challenge manager or no slot template; the list stays empty");
        return;
    }
    const auto& challenges = manager->Challenges();
    for (size_t i = 0; i < challenges.size(); ++i) {
        engine::Object* made = engine::Instantiate(*slotTemplate, references.slotContainer.get());
        ChallengeSlot* slot = made ? made->GetComponent<ChallengeSlot>() : nullptr;
        // The same template would fail for the remaining challenges too, so the half-made object
        // is removed and the loop ends.
        if (!slot) {
            engine::Log::Warning("ChallengeUI: the slot template made no ChallengeSlot");
            if (made) engine::Destroy(made);
            return;
        }
        // Distinct names, so that a replay can click a slot by its path.
        made->SetName("Slot" + std::to_string(i + 1));
        // Init has to come before RefreshSlot, which reads the stored index and challenge. The row
        // is activated last, once its text, colours and screen are set.
        slot->Init(challenges[i].get(), static_cast<int>(i));
        slot->RefreshSlot();
        slot->ui = this;
        made->SetActive(true);
        challengeSlots_.emplace_back(slot);
    }
}

void ChallengeUI::RefreshUI() {
    ChallengeManager* manager = ChallengeManager::Instance();
    int done = manager ? manager->GetCompleteChallengeCount() : 0;
    int all = manager ? manager->GetChallengeCount() : 0;
    // The cast avoids integer division, which would give 0 until everything is done: 3 of 12 gives
    // 0.25, and the bar's right anchor moves to a quarter of its parent. An empty list gives 0
    // instead of dividing by zero.
    float share = all > 0 ? static_cast<float>(done) / static_cast<float>(all) : 0.0f;
    if (engine::ui::RectTransform* bar = references.globalProgressionBar.get()) bar->SetAnchorMax({share, 1});
    if (engine::ui::Text* count = references.globalProgressionText.get())
        count->SetText(std::to_string(done) + "/" + std::to_string(all));
    for (auto& slot : challengeSlots_)
        if (ChallengeSlot* s = slot.get()) s->RefreshSlot();
    if (engine::ui::ScrollView* scroll = references.scroll.get()) scroll->SetVerticalNormalizedPosition(1);
}

void ChallengeUI::ShowPopUp(SwishboltChallenge* c) {
    if (!c) return;
    // Must be set before ShowDescription, which gets the caption's number from the current
    // challenge through CurrentNumber.
    currentChallenge_ = c;
    std::string title = c->GetTitle();
    ShowDescription(title, c->GetDescription().value_or(""));
    if (engine::Object* play = references.playButton.get()) play->SetActive(true);
    if (engine::Object* replay = references.replayButton.get()) replay->SetActive(false);
}

// Reopens the pop-up for the challenge last passed to ShowPopUp, and does nothing if there was
// none. The two buttons swap roles compared with ShowPopUp.
void ChallengeUI::ShowPopUpRetry() {
    SwishboltChallenge* c = currentChallenge_.get();
    if (!c) return;
    ShowDescription(c->GetTitle(), c->GetDescription().value_or(""));
    if (engine::Object* play = references.playButton.get()) play->SetActive(false);
    if (engine::Object* replay = references.replayButton.get()) replay->SetActive(true);
}

// Compares objects and not ids, so entries that share an id still get their own numbers. The third
// entry gives 3.
int ChallengeUI::CurrentNumber() const {
    ChallengeManager* manager = ChallengeManager::Instance();
    if (!manager) return 0;
    const auto& challenges = manager->Challenges();
    for (size_t i = 0; i < challenges.size(); ++i)
        if (challenges[i].get() == currentChallenge_.get()) return static_cast<int>(i) + 1;
    return 0;
}

// Expects currentChallenge_ to be set already. Each part of the pop-up is optional and is skipped
// when its reference is empty.
void ChallengeUI::ShowDescription(const std::string&, const std::string& description) {
    EditorReferences& r = references;
    if (engine::Object* popUp = r.challengeDescriptionObject.get()) popUp->SetActive(true);
    if (engine::ui::Image* fade = r.fade.get()) {
        fade->SetColor(engine::Color::Clear());
        FadeTo(fade, kFadeAlpha, kFadeSeconds);
    }
    if (engine::Object* window = r.helpWindow.get()) {
        engine::Transform& t = window->transform();
        // A closing tween still running would go on shrinking the window and then switch the
        // reopened pop-up off.
        engine::Tweens::Kill(&t);
        // Only the width starts at 0, so the window unfolds sideways at full height.
        t.SetLocalScale({0, 1, 1});
        engine::TransformTweens::Scale(t, glm::vec3(1.0f), kOpenSeconds)
            .SetDelay(kOpenDelay)
            .SetEase(engine::Ease::OutBack);
    }
    if (engine::ui::Text* number = r.challengeNumberText.get()) {
        std::string caption = Words("CHALLENGE_TITLE_NUMBER");
        ReplaceAll(caption, "{X}", std::to_string(CurrentNumber()));
        number->SetText(caption);
    }
    if (engine::ui::Text* text = r.challengeDescriptionText.get()) text->SetText(description);
    // Comes after the new text is set, so that the layout is computed from the description now
    // shown.
    if (engine::ui::RectTransform* layout = r.challengeDescriptionlayoutGroup.get())
        engine::ui::RebuildLayout(*layout);
}

// Starts the fade-out and the shrinking together; the pop-up object is switched off only when the
// shrinking completes, or at once when there is no window to animate.
void ChallengeUI::HideDescription() {
    EditorReferences& r = references;
    if (engine::ui::Image* fade = r.fade.get()) FadeTo(fade, 0, kFadeSeconds);
    engine::Ref<engine::Object> popUp = r.challengeDescriptionObject;
    if (engine::Object* window = r.helpWindow.get()) {
        engine::Transform& t = window->transform();
        engine::Tweens::Kill(&t);
        // The callback holds its own reference to the pop-up and checks it at the end, so it does
        // not depend on this screen or on the pop-up still existing by then.
        engine::TransformTweens::Scale(t, {0, 1, 1}, kCloseSeconds).OnComplete([popUp] {
            if (engine::Object* o = popUp.get()) o->SetActive(false);
        });
    } else if (engine::Object* o = popUp.get()) {
        o->SetActive(false);
    }
    // The clicked slot is not remembered, so the buttons of all slots are released.
    for (auto& slot : challengeSlots_)
        if (ChallengeSlot* s = slot.get())
            if (CustomButton* button = s->references.customButton.get())
                button->CALLBACK_BUTTON_ReleasePress();
}

void ChallengeUI::SetInput(bool on) {
    // The screen may be built inactive, so its creation hook may not have found the group yet.
    if (!canvasGroup_) canvasGroup_ = object().GetComponent<engine::ui::CanvasGroup>();
    if (engine::ui::CanvasGroup* group = canvasGroup_.get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

// The flag is set before anything else happens, so a second call during the delay returns at the
// first line. Without a current challenge nothing is locked.
void ChallengeUI::LaunchChallenge() {
    if (launching_ || !currentChallenge_) return;
    launching_ = true;
    SetInput(false);
    if (UIManager* screens = UIManager::Instance()) screens->ChallengeStart();
    HideDescription();
    // The choice is copied now, so the delayed load uses the challenge picked at the press even if
    // currentChallenge_ changes meanwhile.
    engine::Ref<SwishboltChallenge> chosen = currentChallenge_;
    Delay(kLaunchDelay, this, *this, [this, chosen] {
        // The lock is lifted before loading and whether or not there is a manager, so the screen
        // can launch again when it is next shown.
        launching_ = false;
        SetInput(true);
        if (ChallengeManager* manager = ChallengeManager::Instance()) manager->LoadChallenge(chosen.get());
    });
}

}  // namespace swishbolt
