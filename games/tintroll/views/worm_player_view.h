#pragma once
// The worm theme's ball: a worm that turns to face each slide, stretches out behind its head over
// the tiles it crosses (blend shape 0 of body and eyes: 100 drawn together, 0 fully stretched) and
// draws itself together where it stops. Moves of 1 and 2 tiles stretch it to 75 and 30, longer ones
// all the way. It tells the worm tiles when it sets off (they hide their waves) and where it
// arrives (that tile shows them). A move from a tile to itself, a second start while moving and an
// end while idle are ignored. One per level.

#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "helper_library/events/template_event.h"
#include "helper_library/input/e_direction.h"
#include "helper_library/singletons/component_singleton.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace tintroll {

class Tile;
class TintrollPlayerController;

class WormPlayerView : public helper::ComponentSingleton<WormPlayerView> {
public:
    engine::Ref<engine::Object> snakeTransform;
    engine::Ref<engine::Animator> snakeAnimator;
    engine::Ref<engine::SkinnedMeshRenderer> BodyRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> EyesRenderer;
    helper::TemplateEvent<Tile*> handleMovementEndedEvent;
    engine::ui::Event<> handleMovementStartedEvent;

    bool IsMoving() const { return _isMoving; }

    void HandleMoveStarted(Tile* startTile, Tile* endTile, helper::EDirection d);
    void HandleMoveEnded(Tile* startTile, Tile* endTile);
    void AdjustSize(float weight);
    void Rotate(int angle);
    void RotateToDirection(helper::EDirection d);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<TintrollPlayerController> _playerController;
    bool _isMoving = false;
    int startedToken_ = 0;
    int endedToken_ = 0;
};

}  // namespace tintroll
