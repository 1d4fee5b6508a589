#pragma once
// The game's buttons: a button widget with its images, and a home button that shows a fill level.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace swishbolt {

class CustomButton : public engine::Component {
public:
    struct EditorReferences {
        engine::Ref<engine::ui::Button> button;
        engine::Ref<engine::ui::RectTransform> buttonTransform;
        glm::vec2 upPosition{0, 16};
        glm::vec2 downPosition{0, 9};
        std::vector<engine::Ref<engine::ui::Image>> images;
    };
    EditorReferences references;

    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
    // The pressed look is the button widget's own (scale and tint): these change nothing.
    void CALLBACK_BUTTON_Press() {}
    void CALLBACK_BUTTON_ReleasePress() {}
};

// Shows the level as a radial fill of its button sprite.
class CustomFilledButton : public engine::Component {
public:
    struct EditorReferences {
        engine::Ref<engine::ui::Image> buttonSprite;
        engine::Ref<engine::ui::RectTransform> shadowSprite;
    };
    EditorReferences references;

    // 0..1.
    void SetFillAmount(float amount);
    float FillAmount() const;
};

}  // namespace swishbolt
