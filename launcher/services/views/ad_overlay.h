#pragma once
// Draws what the stand-in ad network puts on screen: the bottom banner strip and the full-screen
// placeholder of an interstitial or a rewarded video, with its countdown and close button. A tap on
// the placeholder taps through to the advertiser; the close button closes it once it is offered.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/rect.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

namespace launcher {

class AdOverlay : public engine::Component {
public:
    struct Parts {
        engine::Object* banner = nullptr;
        engine::Object* fullScreen = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* countdown = nullptr;
        engine::Object* closeButton = nullptr;
    };
    void SetParts(const Parts& parts);

    void OnUpdate() override;

    // Builds the overlay's canvas (above every other) with its parts.
    static engine::Object* Build();
    // Where the banner strip is on this screen, in pixels, for games that lay their world out around it.
    static engine::Rect BannerOnScreen();

private:
    engine::Ref<engine::Object> banner_;
    engine::Ref<engine::Object> fullScreen_;
    engine::Ref<engine::ui::Text> title_;
    engine::Ref<engine::ui::Text> countdown_;
    engine::Ref<engine::Object> closeButton_;
};

}  // namespace launcher
