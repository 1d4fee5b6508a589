#pragma once
// The challenge screen: one numbered slot per challenge, the overall progress as a bar and a count,
// and a pop-up with a challenge's description and a play button (a replay button after a failed
// attempt). Playing slides the list away and starts the challenge 0.2 s later; the screen takes no
// input meanwhile, so a challenge starts once however often it is pressed.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "games/swishbolt/screens/challenge_hooks.h"

namespace engine {
class Object;
class Template;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

namespace swishbolt {

class ChallengeSlot;
class SwishboltChallenge;

class ChallengeUI : public ChallengeScreen {
public:
    static constexpr float kLaunchDelay = 0.2f;
    static constexpr float kFadeAlpha = 0.7f;

    struct EditorReferences {
        // What each slot is made from, and where the slots go.
        const engine::Template* challengeSlotTemplate = nullptr;
        engine::Ref<engine::Object> slotContainer;
        engine::Ref<engine::Object> challengeDescriptionObject;
        engine::Ref<engine::Object> helpWindow;
        engine::Ref<engine::ui::Image> fade;
        engine::Ref<engine::ui::Text> challengeNumberText;
        engine::Ref<engine::ui::Text> challengeDescriptionText;
        engine::Ref<engine::ui::RectTransform> challengeDescriptionlayoutGroup;
        engine::Ref<engine::ui::RectTransform> globalProgressionBar;
        engine::Ref<engine::ui::Text> globalProgressionText;
        engine::Ref<engine::ui::ScrollView> scroll;
        engine::Ref<engine::Object> playButton;
        engine::Ref<engine::Object> replayButton;
    };
    EditorReferences references;

    void OnCreate() override;

    void InitChallengeUI() override;
    void RefreshUI() override;
    void ShowPopUpRetry() override;
    void ShowPopUp(SwishboltChallenge* c);
    void LaunchChallenge();
    void HideDescription();
    void ShowDescription(const std::string& title, const std::string& description);

    const std::vector<engine::Ref<ChallengeSlot>>& Slots() const { return challengeSlots_; }
    SwishboltChallenge* CurrentChallenge() const { return currentChallenge_.get(); }
    bool IsLaunching() const { return launching_; }

private:
    void SetInput(bool on);
    // 1-based position of the current challenge in the manager's list; 0 when it is not there.
    int CurrentNumber() const;

    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
    std::vector<engine::Ref<ChallengeSlot>> challengeSlots_;
    engine::Ref<SwishboltChallenge> currentChallenge_;
    bool launching_ = false;
};

}  // namespace swishbolt
