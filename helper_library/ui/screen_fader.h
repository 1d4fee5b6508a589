#pragma once
// A full-screen image that fades the scene in (its alpha down to 0, then its object off) or out to
// cover it (alpha up to 1, then onFadeIn). A scene with a fader starts covered and fades in.
// FadeSpeed / 10 of the way per second of game time.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"
#include "helper_library/singletons/component_singleton.h"

namespace helper {

class ScreenFader : public ComponentSingleton<ScreenFader> {
public:
    float FadeSpeed = 10;
    engine::Ref<engine::ui::Image> target;
    bool isFadeOut = false;
    float currentAlpha = 0;
    engine::ui::Event<> onFadeIn;

    // Covered at once, then uncovering.
    void StartFadeOut();
    // Clear at once, then covering.
    void StartFadeIn();
    void SetAlpha(float na);
    void SetActiveRenderer(bool active) { object().SetActive(active); }

    void OnStart() override { StartFadeOut(); }
    void OnUpdate() override;
};

}  // namespace helper
