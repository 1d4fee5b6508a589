#pragma once
// The loading screen: fills its bar over 5 s, then opens the launcher menu, showing the own
// full-screen offer first on every launch but the very first one.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Scrollbar;
}

namespace launcher {

class Looogo : public engine::Component {
public:
    static constexpr float kDefaultLoadingSeconds = 5.0f;

    void SetBar(engine::ui::Scrollbar* bar);
    float CurrentLoading() const { return currentLoading_; }

    void OnStart() override;
    void OnUpdate() override;

private:
    float maxTimeLoading_ = kDefaultLoadingSeconds;
    // Set far below zero once the menu is asked for, so the hand-over runs once.
    float currentLoading_ = 0;
    engine::Ref<engine::ui::Scrollbar> scroll_;
};

}  // namespace launcher
