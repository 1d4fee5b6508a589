#pragma once
// What the scene wires together for the play logic; the stage and the ball are replaced at every
// rebuild.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace ballvornel {

class CameraControl;
class Hud;
class IdleUI;
class InputManager;
class PlayerControl;
class PlayerTrail;
class ResultControl;
class Stage;
class StageBuilder;
class StageContinuous;
class UnlockPopup;

class GameContent : public engine::Component {
public:
    engine::Ref<CameraControl> camaraControl;
    engine::Ref<ResultControl> resultControl;
    engine::Ref<Hud> hud;
    engine::Ref<PlayerTrail> playerTrail;
    engine::Ref<IdleUI> idleUI;
    engine::Ref<UnlockPopup> unlockPopup;
    engine::Ref<StageBuilder> stageBuilder;
    engine::Ref<InputManager> inputManager;
    engine::Ref<engine::ParticleSystem> resultParticle;
    engine::Ref<Stage> stage;
    engine::Ref<StageContinuous> stageContinuous;
    engine::Ref<engine::ParticleSystem> goalParticle;
    engine::Ref<PlayerControl> playerControl;
};

}  // namespace ballvornel
