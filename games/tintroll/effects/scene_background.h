#pragma once
// The colour behind the maze: the level's background colour once the materials are made, taken
// down towards night while dark mode is on, and followed when the player flips the switch.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tintroll {

class PlayerAccount;

class SceneBackground : public engine::Component {
public:
    // How far dark mode takes the colour towards black.
    static constexpr float kDarkening = 0.6f;

    void Apply();
    void OnStart() override;

private:
    engine::Ref<PlayerAccount> account_;
};

}  // namespace tintroll
