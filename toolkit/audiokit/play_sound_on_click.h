#pragma once
// Plays a sound at volume 1 on each click of the UI button and of the toolkit Button on its own
// object (both, when it has both). A sound that is not valid is logged with the component that
// played it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "toolkit/audiokit/sound_property.h"
#include "toolkit/buttonkit/button/button.h"

namespace AudioKit {

class PlaySoundOnClick : public engine::Component {
public:
    SoundProperty sound;

    void OnClick();

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Button> button_;
    engine::Ref<ButtonKit::Button> kitButton_;
    int buttonToken_ = 0;
    int kitButtonToken_ = 0;
};

}  // namespace AudioKit
