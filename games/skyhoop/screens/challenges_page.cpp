/*
 * Turns the challenge grid over by driving its x scale between 1 and -1 over several frames.
 * ShowSubpage picks the target and arms the turn, OnUpdate moves the scale, and ApplyToggleMirror
 * repaints the buttons once the scale has changed sign. Challenge is told the chosen view at
 * creation and at the start of a switch, so it knows the new view before the buttons are
 * repainted.
 */
#include "games/skyhoop/screens/challenges_page.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/device.h"
#include "games/skyhoop/screens/menu_page.h"
#include "games/skyhoop/screens/progression_bar.h"

namespace skyhoop {

void ChallengesPage::OnCreate() {
    SubpagePage<ChallengesPage>::OnCreate();
    if (MenuPage* menu = MenuPage::i()) menu->AddChild(this);
    Challenge::SetMirrorView(mirror);
    if (Device::IsIPhoneX() && uiRect) {
        uiRect->SetAnchorMax({uiRect->AnchorMax().x, kTallTopAnchor});
        uiRect->SetAnchoredPosition({uiRect->AnchoredPosition().x, 0});
    }
}

void ChallengesPage::Show() {
    SetProgression();
    SubpagePage<ChallengesPage>::Show();
}

// With no challenge at all there is no progress to show.
void ChallengesPage::SetProgression() {
    if (!progressionBar) return;
    ChallengeProgress p = ChallengeProgress::Now();
    progressionBar->object().SetActive(p.total > 0);
    if (p.total > 0) progressionBar->SetValue(p.done, p.total);
}

void ChallengesPage::ShowSubpage(const std::string& subpage) {
    bool wanted = subpage == kMirrorTab;
    // Asking for the view already chosen leaves a running turn alone. A name other than kMirrorTab
    // means the normal view.
    if (wanted == mirror) return;
    mirror = wanted;
    Challenge::SetMirrorView(mirror);
    turning = true;
    appliedToggle = false;
}

void ChallengesPage::OnUpdate() {
    if (!turning || !subpageTransform) return;
    glm::vec3 scale = subpageTransform->transform().LocalScale();
    // At speed 4 the way from 1 to -1 takes half a second, and the sign changes about halfway.
    float step = engine::Time::DeltaTime() * ROTATION_SPEED;
    if (mirror) {
        scale.x -= step;
        if (scale.x < -1) {
            scale.x = -1;
            turning = false;
        } else if (scale.x < 0 && !appliedToggle) {
            ApplyToggleMirror();
        }
    } else {
        scale.x += step;
        if (scale.x > 1) {
            scale.x = 1;
            turning = false;
        } else if (scale.x > 0 && !appliedToggle) {
            ApplyToggleMirror();
        }
    }
    subpageTransform->transform().SetLocalScale(scale);
}

void ChallengesPage::ApplyToggleMirror() {
    // Enumerate covers the challenges as a group; the flag set afterwards keeps later frames of
    // the same turn from repainting again.
    for (Challenge* c : Challenge::Enumerate()) c->ToggleMirror(mirror);
    appliedToggle = true;
}

}  // namespace skyhoop
