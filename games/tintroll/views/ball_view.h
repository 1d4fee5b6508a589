#pragma once
// The look and sound of the ball until the full ball views come: the level's ball colour once the
// materials are made, a soft knock when it bounces against a wall, a chord at a win.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class MeshRenderer;
}

namespace tintroll {

class TintrollPlayerController;

class BallView : public engine::Component {
public:
    // Set on the template.
    engine::Ref<TintrollPlayerController> controller;

    void OnStart() override;
};

}  // namespace tintroll
