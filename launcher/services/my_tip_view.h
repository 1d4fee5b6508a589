#pragma once
// The toast: one line of text over everything for 2 s of scaled time. Each call runs its own timer
// and none is cancelled, so the first timer to end hides the toast, whatever it shows by then.

#include <string>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"

namespace engine::ui {
class Text;
}

namespace launcher {

class MyTipView : public engine::SingleInstance<MyTipView> {
public:
    static constexpr float kShowSeconds = 2.0f;

    // Shows the toast; does nothing while no toast is registered.
    static void ShowTips(const std::string& text);
    // The same on this view, without making it visible first.
    void Show(const std::string& text);

    void SetLabel(engine::ui::Text* label);
    std::string Shown() const;

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine HideLater();

    engine::Ref<engine::ui::Text> lblText_;
};

}  // namespace launcher
