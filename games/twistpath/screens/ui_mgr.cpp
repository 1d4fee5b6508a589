/*
 * Shows one of three menus at a time by switching objects on and off, and runs the perfect banner
 * as a routine spread over frames. The settings panel raises and lowers a counter, and
 * CanHandleTouchAction allows touches while that counter is zero. A menu or panel whose object is
 * gone is skipped.
 */
#include "games/twistpath/screens/ui_mgr.h"

#include <string>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "games/twistpath/screens/fades.h"
#include "games/twistpath/screens/settings_buttons.h"

namespace twistpath {

namespace {
void SetActive(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* o = object.get()) o->SetActive(on);
}
}  // namespace

void UIMgr::ShowOnly(const engine::Ref<engine::Object>& menu) {
    // Compares addresses, so menu must be one of these three members of wiring_; a copy of the
    // reference would match none and switch all three off.
    for (const auto* each : {&wiring_.startMenu, &wiring_.gameMenu, &wiring_.finishMenu})
        SetActive(*each, each == &menu);
}

void UIMgr::ShowStartMenu() {
    ShowOnly(wiring_.startMenu);
}
void UIMgr::ShowGameMenu() {
    ShowOnly(wiring_.gameMenu);
}
void UIMgr::ShowFinishMenu() {
    ShowOnly(wiring_.finishMenu);
}

void UIMgr::RenderPerfect(int64_t score) {
    if (engine::ui::Text* line = wiring_.perfectAddScoreOutput.get())
        line->SetText("+" + std::to_string(score));
    StartRoutine(AnimatePerfect());
}

engine::Routine UIMgr::AnimatePerfect() {
    engine::Object* banner = wiring_.perfectContainer.get();
    if (!banner) co_return;
    banner->SetActive(true);
    float t = 0;
    while (t < 1) {
        banner->transform().SetLocalPosition({0, Fades::PerfectBannerY(t), 0});
        const engine::Color colour = engine::Color::White().WithAlpha(Fades::LabelAlpha(t));
        for (auto* text : {wiring_.perfectHeader.get(), wiring_.perfectAddScoreOutput.get()})
            if (text) text->SetColor(colour);
        co_await engine::WaitFrame();
        // At 0.8 per second the banner lasts 1.25 s and climbs from -600 towards -200.
        t += 0.8f * engine::Time::DeltaTime();
    }
    if (engine::Object* b = wiring_.perfectContainer.get()) b->SetActive(false);
}

void UIMgr::ShowSettings() {
    ++touchActionsBlockers_;
    SetActive(wiring_.settingsMenu, true);
    if (SaveSettingsButton* save = wiring_.saveSettingsButton.get()) save->Init();
}

void UIMgr::HideSettings() {
    // Stays at zero when the panel is hidden without having been shown, since a negative count
    // would block touches as well.
    if (touchActionsBlockers_ > 0) --touchActionsBlockers_;
    SetActive(wiring_.settingsMenu, false);
}

void UIMgr::ToggleSettingsButton(int option) {
    engine::Object* one = wiring_.settings1.get();
    engine::Object* two = wiring_.settings2.get();
    if (option == 1 || option == 2) {
        if (one) one->SetActive(option == 1);
        if (two) two->SetActive(option == 2);
        return;
    }
    // Each object flips its own state, so this is a swap as long as exactly one of them was
    // active.
    if (one) one->SetActive(!one->ActiveSelf());
    if (two) two->SetActive(!two->ActiveSelf());
}

}  // namespace twistpath
