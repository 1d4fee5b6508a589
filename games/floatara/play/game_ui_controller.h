#pragma once
// The title and results panels, their fades when play starts, the continue offer, the continue
// entry of the launcher's reward dispatch, the debug level select, the music toggle and the way back.
// Every change of mode is a reload of the scene; `restarted` makes the reload show the results.

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

namespace floatara {

class GameUIController : public engine::SingleInstance<GameUIController> {
public:
    static constexpr int kFrameRate = 100;
    static constexpr float kOfferTimeScale = 0.001f;
    static constexpr const char* kNoSectionsMessage = "No sections to play";

    static inline bool restarted = false;

    // A weak handle: none once the scene is gone.

    engine::Ref<engine::Object> logo;
    engine::Ref<engine::Object> musicButton;
    engine::Ref<engine::Object> leaderboardButton;
    engine::Ref<engine::Object> startButton;
    engine::Ref<engine::Object> logoUI;    // title panel
    engine::Ref<engine::Object> contiune;  // continue panel
    engine::Ref<engine::Object> restart;   // results panel
    engine::Ref<engine::ui::Text> bigScore;
    engine::Ref<engine::Object> debug;  // level select, with a child "InputField"
    engine::Ref<engine::Object> _BTBackMM;
    engine::RoutineHandle fading;

    // The title without its start button, saying there is nothing to play, with the way back.
    void showNoSections();
    void disableUI();
    void hideUI();
    void openContiune();
    void rewardedClicked();
    void openMenu();
    void openMenuWithInterstitial();
    void contiuneGame();
    void openTutorial();
    void BackMM();
    void toggleMusic();

    void OnCreate() override;

private:
    // The results panel's child at that path, or none.
    engine::Object* Results(const char* path) const;
};

}  // namespace floatara
