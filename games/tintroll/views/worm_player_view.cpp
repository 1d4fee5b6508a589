/*
 * Drives the worm's looks from the controller's two movement events. A start turns the body and
 * tweens the blend weight down from 100, an end tweens it back up, and each then invokes its own
 * event for listeners. _isMoving pairs the two, so a start counts only when idle and an end only
 * when moving. Both tweens are tagged with the object, which lets either handler kill the other's.
 */
#include "games/tintroll/views/worm_player_view.h"

#include <cstdlib>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/tile.h"

namespace tintroll {

namespace {

float StretchFor(int tilesMoved) {
    if (tilesMoved == 1) return 75;
    if (tilesMoved == 2) return 30;
    return 0;
}

}  // namespace

void WormPlayerView::OnEnable() {
    _playerController = object().GetComponentInParent<TintrollPlayerController>(true);
    if (TintrollPlayerController* c = _playerController.get()) {
        startedToken_ = c->onPlayerMovementStartedEvent.AddListener(
            *this, [this](Tile* s, Tile* e, helper::EDirection d) { HandleMoveStarted(s, e, d); });
        endedToken_ = c->onPlayerMovementEndedEvent.AddListener(*this, [this](Tile* s, Tile* e) { HandleMoveEnded(s, e); });
    }
    // An end raised while the view was disabled went unheard; without this reset a stale flag
    // would make HandleMoveStarted ignore the next slide.
    _isMoving = false;
}

void WormPlayerView::OnDisable() {
    TintrollPlayerController* c = _playerController.get();
    if (!c) {
        engine::Log::Warning("WormPlayerView: no ball controller to stop listening to");
        return;
    }
    c->onPlayerMovementStartedEvent.RemoveListener(startedToken_);
    c->onPlayerMovementEndedEvent.RemoveListener(endedToken_);
}

void WormPlayerView::HandleMoveStarted(Tile* s, Tile* e, helper::EDirection) {
    if (!s || !e || s == e || _isMoving) return;
    _isMoving = true;
    if (e->X() < s->X())
        Rotate(90);
    else if (e->X() > s->X())
        Rotate(270);
    else if (e->Y() < s->Y())
        Rotate(0);
    else if (e->Y() > s->Y())
        Rotate(180);
    // For a slide along one axis the difference of the sums is the tiles crossed: (2, 3) to (2, 5)
    // gives |7 - 5| = 2 and a target of 30.
    const float target = StretchFor(std::abs(e->X() + e->Y() - s->X() - s->Y()));
    engine::Tweens::Kill(&object());
    // A shrink tween cut short leaves the weight below 100, so the new tween's first value is set
    // at once.
    AdjustSize(100);
    const GameConfig* config = GameConfig::Instance();
    engine::Tweens::Value(100.0f, target, config ? config->expandAnimTime : 0.1f, [this](const float& w) { AdjustSize(w); })
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(&object())
        .SetLink(*this);
    if (engine::Animator* a = snakeAnimator.get()) a->SetTrigger("Run");
    handleMovementStartedEvent.Invoke();
}

void WormPlayerView::HandleMoveEnded(Tile*, Tile* e) {
    if (!_isMoving) return;
    _isMoving = false;
    engine::Tweens::Kill(&object());
    const engine::SkinnedMeshRenderer* body = BodyRenderer.get();
    // Start from the weight shown now, since a short slide can end before the stretch does; a
    // fixed start would make the body jump.
    const float from = body ? body->GetBlendShapeWeight(0) : 0;
    const GameConfig* config = GameConfig::Instance();
    engine::Tweens::Value(from, 100.0f, config ? config->shrinkAnimTime : 0.3f, [this](const float& w) { AdjustSize(w); })
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(&object())
        .SetLink(*this);
    if (engine::Animator* a = snakeAnimator.get()) a->SetTrigger("Hit");
    handleMovementEndedEvent.Invoke(e);
}

void WormPlayerView::AdjustSize(float weight) {
    if (engine::SkinnedMeshRenderer* body = BodyRenderer.get()) body->SetBlendShapeWeight(0, weight);
    if (engine::SkinnedMeshRenderer* eyes = EyesRenderer.get()) eyes->SetBlendShapeWeight(0, weight);
}

void WormPlayerView::Rotate(int angle) {
    if (engine::Object* snake = snakeTransform.get())
        snake->transform().SetLocalEulerAngles({0, static_cast<float>(angle), 0});
}

void WormPlayerView::RotateToDirection(helper::EDirection d) {
    switch (d) {
        case helper::EDirection::Up: Rotate(180); break;
        case helper::EDirection::Right: Rotate(270); break;
        case helper::EDirection::Left: Rotate(90); break;
        // Down and None both face 0, the angle HandleMoveStarted uses for a lower y.
        default: Rotate(0); break;
    }
}

}  // namespace tintroll
