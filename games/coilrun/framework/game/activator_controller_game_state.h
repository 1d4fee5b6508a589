#pragma once
// Shows one UI group per game state through an index activator: 0 cover, 1 play, 2 game over.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/activationkit/activator.h"

namespace coilrun::GameFramework {

class ActivatorController_GameState : public engine::Component {
public:
    engine::Ref<ActivationKit::Activator> activator;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Apply();
    int token_ = 0;
};

}  // namespace coilrun::GameFramework
