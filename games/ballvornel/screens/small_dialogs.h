#pragma once
// A message box closed by its button or the back key, the unlock pop-up (which shows nothing on this
// build), and the fitter that keeps a rectangle on the screen's safe area.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/rect.h"

namespace engine::ui {
class RectTransform;
}

namespace ballvornel {

class MessageDialog : public engine::Component {
public:
    void Show(const std::string& message);
    void OnClose();
    bool IsShowing() const { return isShowing_; }

    void OnStart() override;
    void OnUpdate() override;

private:
    bool isShowing_ = false;
};

class UnlockPopup : public engine::Component {
public:
    static constexpr float OFFSET_Y = 110;
    void Play(int) {}
};

class SafeAreaResize : public engine::Component {
public:
    void SetContent(engine::ui::RectTransform* content);
    void OnUpdate() override;

private:
    engine::Ref<engine::ui::RectTransform> content_;
    engine::Rect safeArea_{0, 0, 0, 0};
};

}  // namespace ballvornel
