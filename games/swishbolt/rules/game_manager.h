#pragma once
// The game controller of the scene: prepares the screen when the scene starts, owns the one default
// endless mode, knows the mode in play and forwards every event of play to it. When the screens go
// home it asks for an interstitial, takes the mode out of play and puts back a skin only being tried.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine {
class Camera;
class Template;
}  // namespace engine

namespace swishbolt {

class Ball;
class FPSCounter;
class GameMode;
class Hoop;

class GameManager : public engine::SingleInstance<GameManager> {
public:
    static constexpr float kResolutionShare = 0.65f;
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kPostProcessMinFps = 30;
    static constexpr const char* kBestKey = "best";
    static constexpr const char* kVibrationsKey = "Vibrations";

    struct EditorReferences {
        const engine::Template* NormalGameModeTemplate = nullptr;
        std::vector<engine::Ref<engine::Camera>> gameCameras;
        engine::Ref<FPSCounter> fpsCounter;
    };
    EditorReferences references;

    // Set only by NormalGameManager.
    static GameManager* NormalGameManagerInstance();

    int BestScore() const { return bestScore_; }
    bool EnableVibrations() const { return enableVibrations_; }
    bool ChallengeOpened() const { return challengeOpened_; }
    void SetChallengeOpened(bool opened) { challengeOpened_ = opened; }
    GameMode* NormalGameMode() const { return normalGameMode_.get(); }
    GameMode* CurrentGameMode() const { return currentGameMode_.get(); }
    bool IsTryingSkin() const { return isTryingSkin_; }
    bool EnablePostProcess() const { return enablePostProcess_; }

    void StartDefaultGame();
    void SelectMode(GameMode* gameMode);
    void TrySkinInNextGame(const std::string& id);
    void GameStart();
    void OnBallEnterHoop(Ball* ball, Hoop* hoop, bool swish);
    void GameOver();
    void GameExit();
    void OnAcceptRewardedVideo();
    void OnDeclineRewardedVideo();
    void OnFSCompleteGameExit();
    void OnExitGameMode();
    bool IsPointerOverUIObject(glm::vec2 mousePosition) const;
    void PauseAllElements();
    void ResumeAllElements();
    void CheckEnablePostProcess();
    void EndDefaultGame() {}
    void OnBannerShown(float) {}

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    // Registers the instance; the base also prepares the screen, the input and the frame rate.
    virtual void Register();
    static void RegisterInstances(GameManager* manager);

private:
    int bestScore_ = 0;
    bool enableVibrations_ = true;
    bool challengeOpened_ = false;
    engine::Ref<GameMode> normalGameMode_;
    engine::Ref<GameMode> currentGameMode_;
    bool isTryingSkin_ = false;
    bool enablePostProcess_ = true;
    bool changedResolution_ = false;
};

// A manager that only registers itself: no screen, frame-rate or input set-up.
class NormalGameManager : public GameManager {
protected:
    void Register() override;
};

}  // namespace swishbolt
