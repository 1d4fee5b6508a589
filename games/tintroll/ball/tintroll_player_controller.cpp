/*
 * Feeds swipes and held keys into MoveDirection, which drops requests while a slide runs or once
 * the game has ended and hands the rest to PerformMovement. That finds the end tile, starts the
 * tween, schedules the collision event and raises the start event. The tween's completion clears
 * isMoving_, the lock that keeps slides from overlapping, puts the ball on its end tile and raises
 * the end event.
 */
#include "games/tintroll/ball/tintroll_player_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/haptics/haptic_feedback_helper.h"
#include "games/tintroll/run/world_manager.h"
#include "helper_library/extensions/timed_routines.h"
#include "helper_library/input/swipe_recognizer.h"

namespace tintroll {

using helper::EDirection;

namespace {

struct KeyMove {
    const char* arrow;
    const char* letter;
    EDirection direction;
};

constexpr KeyMove kKeyMoves[] = {{"Up", "W", EDirection::Up},
                                 {"Down", "S", EDirection::Down},
                                 {"Left", "A", EDirection::Left},
                                 {"Right", "D", EDirection::Right}};

}  // namespace

void TintrollPlayerController::OnStart() {
    helper::SwipeRecognizer* recognizer = object().GetComponent<helper::SwipeRecognizer>();
    if (!recognizer) recognizer = object().AddComponent<helper::SwipeRecognizer>();
    swipeRecognizer_ = recognizer;
    recognizer->OnSwipeInchesContinue.AddListener(
        *this, [this](glm::vec2 swipe, EDirection d) { SwipeRecognizer_OnSwipeInchesContinue(swipe, d); });
    recognizer->OnSwipeEnded.AddListener(*this, [this](EDirection d) { _swipeRecognizer_OnSwipeEnded(d); });
    worldManager_ = WorldManager::GetInstance();
}

void TintrollPlayerController::OnUpdate() {
    // Several held keys may ask in one frame: the first that starts a slide sets isMoving_ and the
    // later ones are ignored, while a key blocked by a wall leaves the chance to the next.
    for (const KeyMove& key : kKeyMoves)
        if (engine::Input::GetKey(key.arrow) || engine::Input::GetKey(key.letter)) MoveDirection(key.direction);
}

void TintrollPlayerController::SwipeRecognizer_OnSwipeInchesContinue(glm::vec2 swipe, EDirection d) {
    swipeMagnitude = glm::length(swipe);
    if (swipeMagnitude <= kDragTrigger) return;
    MoveDirection(d);
    // Clearing the magnitude keeps the release from repeating this move, unless the finger travels
    // on far enough to count again.
    Reset();
}

void TintrollPlayerController::_swipeRecognizer_OnSwipeEnded(EDirection d) {
    // The magnitude is the one left by the last continue event: 1.2 was too short for a drag and
    // moves here, 0.8 does nothing.
    if (swipeMagnitude > kFlickTrigger) MoveDirection(d);
    Reset();
}

void TintrollPlayerController::Reset() {
    swipeMagnitude = 0;
    if (helper::SwipeRecognizer* recognizer = swipeRecognizer_.get()) recognizer->Reset();
}

void TintrollPlayerController::MoveDirection(EDirection d) {
    const WorldManager* world = worldManager_.get();
    if ((world && world->IsGameEnded()) || isMoving_ || d == EDirection::None) return;
    // Comes before the wall test, so even a first move straight into a wall opens it.
    movementStartedEvent.Invoke();
    PerformMovement(d);
}

void TintrollPlayerController::PerformMovement(EDirection d) {
    Player* ball = player.get();
    Tile* start = ball ? ball->CurrentTile() : nullptr;
    if (!start) {
        engine::Log::Error("TintrollPlayerController: the ball rests on no tile");
        return;
    }
    Tile* end = start->GetLastFreeTile(d);
    // Blocked at once: isMoving_ stays false and neither the start nor the end event is raised.
    if (end == start) return;
    const glm::vec3 to = end->transform().Position();
    // Distance over speed keeps the average pace equal for short and long slides: 10 units at 25
    // take 0.4 seconds, and the collision event follows after 0.334.
    const float duration = glm::length(to - start->transform().Position()) / playerSpeed;
    isMoving_ = true;
    engine::TransformTweens::Move(transform(), to, duration)
        .SetEase(easeType)
        .SetLink(*this)
        .OnComplete([this, startRef = engine::Ref<Tile>(start), endRef = engine::Ref<Tile>(end)] {
            // Cleared, and the tile stored, before the end event, so its listeners see an idle
            // ball on its new tile.
            isMoving_ = false;
            if (Player* p = player.get()) p->SetCurrentTile(endRef.get());
            HapticFeedbackHelper::DoLight();
            onPlayerMovementEndedEvent.Invoke(startRef.get(), endRef.get());
        });
    helper::Extensions::Invoke(this, std::max(0.0f, duration * collisionTimeModif), [this] { collisionEvent.Invoke(); });
    movementDirection_ = d;
    onPlayerMovementStartedEvent.Invoke(start, end, d);
}

}  // namespace tintroll
