#pragma once
// An on/off switch: a click on its button flips the state, swaps the image's sprite and raises
// onValueChangedEvent with the new state. Setting IsOn raises the event even when nothing changes.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "helper_library/events/template_event.h"

namespace helper {

class UToggleButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> targetImage;
    std::shared_ptr<const engine::Sprite> onSprite;
    std::shared_ptr<const engine::Sprite> offSprite;
    TemplateEvent<bool> onValueChangedEvent;
    bool _isOn = false;  // the state scene data starts it in

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void ToggleValue() { SetIsOn(!_isOn); }
    void UpdateUI();

    void OnStart() override;
};

}  // namespace helper
