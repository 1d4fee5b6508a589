#pragma once
// The click handlers of the game's buttons. Each registers itself on the button of its own object
// before its first frame.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class InputField;
}

namespace twistpath {

class LevelMgr;
class UIMgr;

class ClickHandler : public engine::Component {
public:
    void OnStart() override;
    virtual void HandleClick() = 0;
};

// The finish menu's continue: an interstitial opportunity, then the next level at once.
class FinishButton : public ClickHandler {
public:
    void HandleClick() override;
};

class SettingsButton : public ClickHandler {
public:
    void SetUi(UIMgr* ui);
    void HandleClick() override;

private:
    engine::Ref<UIMgr> uiMgr_;
};

class SettingsOptionButton : public ClickHandler {
public:
    void SetUi(UIMgr* ui);
    void HandleClick() override;

private:
    engine::Ref<UIMgr> uiMgr_;
};

// Stores the level typed in the field and reloads the game's scene, which builds that level.
class SaveSettingsButton : public ClickHandler {
public:
    void Wire(engine::ui::InputField* levelInput, LevelMgr* levelMgr, UIMgr* uiMgr);
    void Init();
    void HandleClick() override;

private:
    engine::Ref<engine::ui::InputField> levelInput_;
    engine::Ref<LevelMgr> levelMgr_;
    engine::Ref<UIMgr> uiMgr_;
};

}  // namespace twistpath
