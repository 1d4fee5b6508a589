#pragma once
// Small presentation pieces: the post-effect hooks this build does not draw, the new-skin badge's
// bump, and the native advert's click receiver.

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace swishbolt {

// Bloom is not drawn here: the calls keep their place for the screens and change nothing.
class BloomWrapper : public engine::Component {
public:
    float minBloom = 0.01f;
    float maxBloom = 10;

    void Init() {}
    void Bloom(bool, float) {}
    void FlashBloom(float) {}
};

// After a second, bumps the badge for ever: 1.2 and back, twice, in 0.6 s.
class NewSkinBump : public engine::Component {
public:
    void OnStart() override;

private:
    engine::Tween bump_;
};

// Receives the pointer-down of a native advert widget; the advert reacts on its own.
class NativeAdClickHandler : public engine::Component, public engine::ui::PointerDownHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData&) override {}
};

}  // namespace swishbolt
