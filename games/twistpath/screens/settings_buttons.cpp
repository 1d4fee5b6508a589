/*
 * Each handler joins the click event of the button on its own object in OnStart, and a click then
 * reaches the subclass's HandleClick. The handlers keep no state but references to the objects
 * they drive, which are checked before use. A chosen level travels to the next scene load through
 * Prefs.
 */
#include "games/twistpath/screens/settings_buttons.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/rules/stored_records.h"
#include "games/twistpath/screens/ui_mgr.h"
#include "games/twistpath/twistpath.h"
#include "launcher/services/ads_all.h"

namespace twistpath {

void ClickHandler::OnStart() {
    if (auto* button = object().GetComponent<engine::ui::Button>())
        button->Clicked().AddListener(*this, [this] { HandleClick(); });
}

void FinishButton::HandleClick() {
    // A missing ad service does not keep the next game from starting.
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance()) ads->ShowInterstitial();
    if (GameSystem* system = GameSystem::Find()) system->InitGame(false);
}

void SettingsButton::SetUi(UIMgr* ui) {
    uiMgr_ = ui;
}
void SettingsOptionButton::SetUi(UIMgr* ui) {
    uiMgr_ = ui;
}

void SaveSettingsButton::Wire(engine::ui::InputField* levelInput, LevelMgr* levelMgr, UIMgr* uiMgr) {
    levelInput_ = levelInput;
    levelMgr_ = levelMgr;
    uiMgr_ = uiMgr;
}

void SettingsButton::HandleClick() {
    if (UIMgr* ui = uiMgr_.get()) ui->ShowSettings();
}

void SettingsOptionButton::HandleClick() {
    // 0 is neither 1 nor 2, so this flips both variants instead of selecting one.
    if (UIMgr* ui = uiMgr_.get()) ui->ToggleSettingsButton(0);
}

void SaveSettingsButton::Init() {
    // UIMgr::ShowSettings calls this, so the field opens with the current level, not with text
    // typed earlier.
    if (engine::ui::InputField* field = levelInput_.get())
        if (LevelMgr* levels = levelMgr_.get()) field->SetText(std::to_string(levels->GetLevel()));
}

void SaveSettingsButton::HandleClick() {
    const engine::ui::InputField* field = levelInput_.get();
    const int level = StoredRecords::ParseLevelField(field ? field->GetText() : std::string());
    // Must be stored before the scene loads, since the rebuilt scene takes its level from here.
    engine::Prefs::SetInt(StoredRecords::kLevel, level);
    if (UIMgr* ui = uiMgr_.get()) ui->HideSettings();
    engine::SceneManager::LoadScene(kSceneName);
}

}  // namespace twistpath
