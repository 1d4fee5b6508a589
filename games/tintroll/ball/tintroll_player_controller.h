#pragma once
// Turns swipes and held keys into slides. A slide runs straight to the last floor tile before a wall
// or the edge and cannot be stopped or turned; only an idle ball in a level that has not ended takes
// a new one. The ball's world position is tweened there with an out-bounce ease (it reaches the end
// early and bounces back against the wall) at 25 world units a second; a little before the end
// (0.835 of the slide) the collision event sounds the bounce, and at the end the ball rests on the
// end tile, pulses lightly and raises the end event.
//
// Swipes: a drag that reaches 1.5 (the recognizer's inch units, 24.5 to the screen height) moves at
// once, without waiting for the release; a flick longer than 1.0 moves on its release. Keys, every
// frame while held, in this order: Up or W, Down or S, Left or A, Right or D.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_event.h"
#include "helper_library/events/fire_event.h"
#include "helper_library/events/template_event.h"
#include "helper_library/input/e_direction.h"

#include <glm/glm.hpp>

namespace helper {
class SwipeRecognizer;
}

namespace tintroll {

class Player;
class Tile;
class WorldManager;

class TintrollPlayerController : public engine::Component {
public:
    static constexpr float kDragTrigger = 1.5f;
    static constexpr float kFlickTrigger = 1.0f;

    // Opened by the level's first accepted move.
    helper::FireEvent movementStartedEvent;
    // Start tile, end tile, direction.
    helper::TemplateEvent<Tile*, Tile*, helper::EDirection> onPlayerMovementStartedEvent;
    // Start tile, end tile.
    helper::TemplateEvent<Tile*, Tile*> onPlayerMovementEndedEvent;
    engine::Ease easeType = engine::Ease::OutBounce;
    float playerSpeed = 25;
    float collisionTimeModif = 0.835f;
    // Set on the template.
    engine::Ref<Player> player;
    float swipeMagnitude = 0;
    engine::ui::Event<> collisionEvent;

    bool IsMoving() const { return isMoving_; }
    helper::EDirection MovementDirection() const { return movementDirection_; }

    // The one entry of a move request.
    void MoveDirection(helper::EDirection d);
    void PerformMovement(helper::EDirection d);
    // Forgets the swipe under way, so a finger still down starts a new one where it is.
    void Reset();
    void SwipeRecognizer_OnSwipeInchesContinue(glm::vec2 swipe, helper::EDirection d);
    void _swipeRecognizer_OnSwipeEnded(helper::EDirection d);

    void OnStart() override;
    void OnUpdate() override;

private:
    bool isMoving_ = false;
    helper::EDirection movementDirection_ = helper::EDirection::None;
    engine::Ref<WorldManager> worldManager_;
    engine::Ref<helper::SwipeRecognizer> swipeRecognizer_;
};

}  // namespace tintroll
