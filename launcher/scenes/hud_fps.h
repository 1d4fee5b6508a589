#pragma once
// A frame-rate overlay of the editor: in a running app it removes its own object at once.

#include "engine/core/component.h"

namespace launcher {

class HUDFps : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace launcher
