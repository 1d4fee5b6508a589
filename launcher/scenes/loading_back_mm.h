#pragma once
// The way back to the launcher: "LOADING..." for 3 s, then "TOUCH TO CONTINUE!" until a touch, which
// opens the menu. It runs the time scale at 1, so a game left paused or slowed cannot leave the
// player stuck here.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace launcher {

class LoadingBackMM : public engine::Component {
public:
    static constexpr float kDefaultWaitSeconds = 3.0f;
    // The count stops this long after the wait.
    static constexpr float kCountBeyondWait = 5.0f;
    static constexpr const char* kLoadingText = "LOADING...";
    static constexpr const char* kTouchText = "TOUCH TO CONTINUE!";

    void SetWidgets(engine::ui::Slider* slide, engine::ui::Text* label);

    // The full-screen touch button: opens the menu once the wait is over.
    void Close();
    void Rate();

    float CurrentTime() const { return currentTime_; }
    bool IsOK() const { return isOK_; }
    std::string LabelText() const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ui::Slider> slide_;
    float maxTimeLoading_ = kDefaultWaitSeconds;
    float currentTime_ = 0;
    engine::Ref<engine::ui::Text> loading_;
    bool isOK_ = false;
};

}  // namespace launcher
