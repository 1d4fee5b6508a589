#pragma once
// The continue offer after a loss: its button asks for a rewarded video; a paid-out video reaches
// VideoRW (the launcher's continue entry for this game), which passes the continue on. The close
// control hides the panel.

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine::ui {
class Image;
}

namespace ballvornel {

class ContinuePanel : public engine::SingleInstance<ContinuePanel> {
public:
    static constexpr const char* kNoVideoMessage = "Video not available! Try Again with wifi";

    // The panel created last; the reward dispatch calls its VideoRW.
    static ContinuePanel* Current() { return Instance(); }

    std::function<void()> onClickContinue;

    void Show();
    void Hide();
    bool IsShowing() const { return show_; }
    void OnClickContinue();
    void VideoRW();

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<engine::ui::Image> progress_;
    float elapsed_ = 0;
    bool show_ = false;
    float duration_ = 5;
};

}  // namespace ballvornel
