#pragma once
// The in-game screen: score, gem count, level gauge, start button, the fading hint line and the "+N"
// pop-up. Widgets under "SafeArea": "Score", "BestScore", "Crystal" with "Crystal/Text",
// "ProgressGauge", "btnStart", "txtNotification".

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

namespace ballvornel {

class GetScoreTextAnimation;
class ProgressGauge;

class Hud : public engine::Component {
public:
    static constexpr float NOTIFICATION_FADE_DURATION = 0.5f;

    std::function<void()> onClickStart;

    void Setup(int level, const std::string& material, int crystalNum, int score);
    void SetCrystalNum(int num);
    void SetStartButtonEnabled(bool enabled);
    void ReflectBestScore(int score);
    void Progress(int score, int val, int max);
    void PlayFadeinNotificationMessage(const std::string& message);
    void PlayFadeoutNotificationMessage();
    void PlayGetScoreTextAnimation(glm::vec3 world, int score);
    void OnClickStart();
    void SetProgressColor(const std::string& materialType);
    void SetDebugActive(bool active);
    float NotificationAlpha() const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<ProgressGauge> gauge_;
    engine::Ref<engine::ui::Text> score_, bestScore_, crystalText_, notification_;
    engine::Ref<engine::Object> crystal_, buttonStart_;
    engine::Ref<GetScoreTextAnimation> scorePopup_;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeElapsed_ = NOTIFICATION_FADE_DURATION;
};

}  // namespace ballvornel
