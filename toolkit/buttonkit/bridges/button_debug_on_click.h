#pragma once
// Logs every click of the Button on its own object, to see in the log which button a scene
// clicked.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/buttonkit/button/button.h"

namespace ButtonKit {

class Button_Debug_OnClick : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<Button> button_;
    int token_ = 0;
};

}  // namespace ButtonKit
