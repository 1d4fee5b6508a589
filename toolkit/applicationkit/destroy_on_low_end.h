#pragma once
// Removes its object at creation on a low-end device: a costly decoration the device is spared.

#include "engine/core/component.h"

namespace ApplicationKit {

class DestroyOnLowEnd : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace ApplicationKit
