#pragma once
// Plays the scene's click sound (USoundManager's) whenever the UI button on its object is clicked.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace helper {

class USoundOnClick : public engine::Component {
public:
    void OnClickAction();

    void OnCreate() override;

private:
    engine::Ref<engine::ui::Button> button_;
};

}  // namespace helper
