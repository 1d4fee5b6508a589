#pragma once
// The challenge grid with its progress bar and two tabs, normal and mirrored. Switching the tab
// turns the grid over; its buttons are repainted for the chosen view as it passes edge-on. The
// chosen view is the one challenges are played and completed in.

#include "games/skyhoop/pages/subpage_page.h"

namespace skyhoop {

class ProgressionBar;

class ChallengesPage : public SubpagePage<ChallengesPage> {
public:
    static constexpr const char* kMirrorTab = "Mirror";
    static constexpr float ROTATION_SPEED = 4;
    static constexpr float kTallTopAnchor = 0.95f;

    // Scene settings.
    engine::Ref<ProgressionBar> progressionBar;
    engine::Ref<engine::ui::RectTransform> subpageTransform;

    void OnCreate() override;
    void OnUpdate() override;
    void Show() override;
    void ShowSubpage(const std::string& subpage) override;

    bool IsMirror() const { return mirror; }
    void SetProgression();
    void ApplyToggleMirror();
    bool Turning() const { return turning; }

private:
    bool mirror = false;
    bool appliedToggle = true;
    bool turning = false;
};

}  // namespace skyhoop
