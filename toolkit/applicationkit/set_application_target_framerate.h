#pragma once
// Sets the host's target frame rate at creation: one value for low-end devices, one for the rest.

#include "engine/core/component.h"

namespace ApplicationKit {

class SetApplicationTargetFramerate : public engine::Component {
public:
    int highEndTargetFramerate = 60;
    int lowEndTargetFramerate = 60;

    void OnCreate() override;
};

}  // namespace ApplicationKit
