#pragma once
// The one screen controller of the scene: the home screen, the score and timer, the floating score
// texts, the time-out banner, the pause panel, the continue offer, the game-over screen, and the
// challenge panel with its end screens. The modes and the manager drive it through its operations,
// scene buttons call its CALLBACK_BUTTON_ operations, and the launcher's reward dispatch calls VideoRW.
// All motion is tweened on scaled time, so a pause stops it.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class Object;
class Sprite;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace swishbolt {

class ChallengeScreen;
class CustomButton;
class CustomFilledButton;
class TextThick;

class UIManager : public engine::SingleInstance<UIManager> {
public:
    static constexpr const char* kNoVideoMessage = "Video not available! Try Again with wifi";
    static constexpr float kHiddenTimerY = 360;
    static constexpr float kShownTimerY = 275;
    static constexpr float kScoreY = 160;
    static constexpr float kGameOverScoreY = 60;
    static constexpr float kGameOverTitleY = 170;
    static constexpr float kHiddenGameOverTitleY = 340;
    static constexpr float kGameOverBestY = -230;
    static constexpr float kHiddenChallengeY = -300;
    static constexpr float kOfferInputDelay = 0.4f;
    static constexpr float kDangerShare = 0.5f;

    struct HomeScreen {
        engine::Ref<engine::Object> settingsButtons;
        engine::Ref<CustomButton> vibrationButtons;
        engine::Ref<CustomFilledButton> skinHomeButton;
        engine::Ref<CustomFilledButton> challengeHomeButton;
        // Holds the layers of the current ball's picture.
        engine::Ref<engine::Object> ballImage;
    };

    struct EditorReferences {
        // Home.
        engine::Ref<engine::Camera> mainCamera;
        engine::Ref<engine::Object> homeObject;
        engine::Ref<engine::ui::CanvasGroup> homeCanvasGroup;
        std::vector<HomeScreen> homeScreens;
        // Challenges.
        engine::Ref<engine::Object> challengeObject;
        engine::Ref<engine::Object> challengeSuccessObject;
        engine::Ref<TextThick> challengeSuccessText;
        engine::Ref<engine::Object> challengeFailedObject;
        engine::Ref<TextThick> challengeFailedText;
        engine::Ref<TextThick> challengeTitleText;
        engine::Ref<TextThick> challengeOkText;
        // Continue offer.
        engine::Ref<engine::Object> rewardedVideoObject;
        engine::Ref<engine::Object> rewardedYesButtonTransform;
        float RewardTime = 5;
        float RewardTimer = 5;
        bool WaitingReward = false;
        engine::Ref<engine::ui::CanvasGroup> rewardedCanvasGroup;
        // In game.
        engine::Ref<engine::ui::CanvasGroup> scoreContainer;
        engine::Ref<engine::ui::Text> scoreText1;
        engine::Ref<engine::ui::Text> scoreText2;
        engine::Ref<engine::ui::Text> scoreText3;
        engine::Ref<engine::ui::Text> chainPerfectText;
        engine::Ref<engine::Object> timeOutContainer;
        engine::Ref<engine::ui::Text> bestScoreText;
        engine::Ref<engine::ui::RectTransform> timerBar;
        engine::Ref<engine::Object> timerBarContainer;
        engine::Ref<engine::ui::Image> timerImage;
        std::shared_ptr<engine::Sprite> timerSpriteNormal;
        std::shared_ptr<engine::Sprite> timerSpriteDanger;
        // Pause and end.
        engine::Ref<engine::Object> pauseButton;
        engine::Ref<engine::Object> pauseObject;
        engine::Ref<engine::Object> perfectTextTemplate;
        engine::Ref<engine::Object> gameOverObject;
        engine::Ref<engine::Object> gameOverText;
        engine::Ref<engine::ui::Image> backgroundFlash;
        engine::Ref<TextThick> timeOutText;
        engine::Ref<TextThick> timeOutGameOverText;
    };
    EditorReferences references;

    bool IsInGame() const { return isInGame_; }
    const std::vector<engine::Ref<engine::Object>>& PerfectStrings() const { return perfectStrings_; }
    bool IsSettingsOpen() const;

    // Driven by the modes and the manager.
    void SetScore(int s);
    void SetBestScore(int s);
    void SetTimer(float currentTime, float maxTime);
    void ShowTimeOut(bool state);
    void SetChainPerfect(int chain);
    void ShowScorePlus(const glm::vec3& position, int value);
    void ShowPerfect(const glm::vec3& position, int multiplier, bool burning);
    void FlashScreen(const engine::Color& color);
    void ShakeScreen();
    // Hooks of post effects this build does not draw.
    void InitBurn() {}
    void Bloom(bool) {}
    void Vignette(bool) {}
    void GameStart();
    void GameOver();
    void GameQuit();
    void ChallengeEnd(bool success);
    void ShowRewardedVideoPrompt();
    void ChallengeStart();

    // Bound to scene buttons.
    void CALLBACK_BUTTON_StartDefaultGame();
    void CALLBACK_BUTTON_RestartGame();
    void CALLBACK_BUTTON_PauseGame();
    void CALLBACK_BUTTON_UnpauseGame();
    void CALLBACK_BUTTON_QuitGame();
    void CALLBACK_BUTTON_ToggleSettingsButtons();
    void CALLBACK_BUTTON_ShowChallenges();
    void CALLBACK_BUTTON_HideChallenges();
    void CALLBACK_BUTTON_RestartGameAfterChallenge();
    void CALLBACK_BUTTON_OnAcceptRewardedVideo();
    void CALLBACK_BUTTON_OnDeclineRewardedVideo();
    void CALLBACK_BUTTON_ShowSkins() {}
    void CALLBACK_BUTTON_HideSkins();
    void OnHideSkins() { CloseSkins(); }
    void CloseSkins();
    void RentSkin(const std::string&) { CloseSkins(); }
    void ShowAllMissingSkins() {}
    void InitSkinList() {}
    void UpdateHomeBall();

    // The continue entry of the launcher's reward dispatch; acts only while the offer waits for a reward.
    void VideoRW();

    // The y the timer bar hides at: its place above a 9:16 screen, higher on a taller one, so that it
    // lies above the top edge at every aspect.
    float HiddenTimerY() const;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    engine::Object* MakeFloatingText(const glm::vec3& position, const std::string& text, float rise);
    void RefreshChallengeButtons();
    ChallengeScreen* ChallengeList() const;
    void SetBestScoreY(float y);
    void ShowEndScreen(engine::Object* screen, engine::Object* title);
    // The end screen's buttons wake after 1 s; `waitSeconds` later the screen moves on by itself.
    void ScheduleEndScreenTimeout(engine::Object* screen, float waitSeconds, void (UIManager::*moveOn)());
    void ClearBackgroundFlash();

    bool isInGame_ = false;
    std::vector<engine::Ref<engine::Object>> perfectStrings_;
    std::string currentSkinId_;
    float bestScorePosition_ = 120;
    engine::Tween endSequence_;
    engine::Tween timerSlide_;
};

}  // namespace swishbolt
