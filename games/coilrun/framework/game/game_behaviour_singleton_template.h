#pragma once
// The starting point of a lifecycle component of which a scene holds one: it claims the instance
// when set up (a second copy warns and destroys its object) and gives it up when torn down.

#include "engine/core/single_instance.h"
#include "games/coilrun/framework/game/game_behaviour.h"

namespace coilrun::GameFramework {

class GameBehaviourSingletonTemplate
    : public engine::SingleInstance<GameBehaviourSingletonTemplate, GameBehaviour> {
protected:
    void OnSetUp() override { ClaimInstance(engine::kFirstWinsWarned); }
    void OnTearDown() override { ReleaseInstance(); }
};

}  // namespace coilrun::GameFramework
