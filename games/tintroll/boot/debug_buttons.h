#pragma once
// Buttons for testers, gone from release builds: UTestMenuButton opens the test menu (also in a
// release build whose configuration asks for debug), UDebugNextLevel wins the level at once (debug
// builds only).

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
}

namespace tintroll {

class UTestMenuButton : public engine::Component {
public:
    std::string testMenuSceneName = "_TestMenuScene";
    engine::Ref<engine::ui::Button> button;

    void OnButtonClick();
    void OnStart() override;
};

class UDebugNextLevel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;

    void OnButtonClick();
    void OnStart() override;
};

}  // namespace tintroll
