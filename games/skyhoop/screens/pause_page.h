#pragma once
// The pause screen; a press anywhere on it resumes. On tall screens the pause and sound buttons
// move up to 90 % of the height.

#include "engine/ui/event_handlers.h"
#include "games/skyhoop/pages/page.h"

namespace skyhoop {

class PausePage : public Page<PausePage>, public engine::ui::PointerDownHandler {
public:
    static constexpr double kTallRatio = 1.8888888888888888;
    static constexpr float kTallAnchor = 0.9f;

    // Scene settings.
    engine::Ref<engine::ui::RectTransform> pauseButton;
    engine::Ref<engine::ui::RectTransform> soundButton;

    void OnCreate() override;
    void OnPause() override { Show(); }
    void OnUnpause() override { Hide(); }
    void OnPointerDown(engine::ui::PointerEventData& data) override;

    // Whether a screen of that size counts as tall, its ratio taken in single precision.
    static bool IsTall(int width, int height);
};

}  // namespace skyhoop
