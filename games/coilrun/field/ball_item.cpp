/*
 * Keeps a pick-up's number and its label in step, and hands that number to the snake whose ball
 * touches the trigger.
 */
#include "games/coilrun/field/ball_item.h"

#include <string>

#include "games/coilrun/snake/ball.h"
#include "games/coilrun/snake/ball_snake.h"
#include "games/coilrun/view/sound_snake.h"

namespace coilrun {

void BallItem::SetValue(int value) {
    if (value == value_) return;
    value_ = value;
    if (engine::TextMesh* text = valueTextComponent.get()) text->SetText(std::to_string(value_));
}

float BallItem::Extent() const {
    // The marker's local height is used as it is, so it is measured in the pick-up's own space;
    // without a marker the extent is 0.
    const engine::Object* marker = top.get();
    return marker ? marker->transform().LocalPosition().y : 0;
}

void BallItem_Collider::OnTriggerEnter2D(engine::Collider2D& other) {
    BallItem* item = ballItem.get();
    // Several balls can touch one pick-up; once it has gone back to its pool, further contacts
    // give nothing.
    if (!item || item->PoolInstanceIsDestroyed()) return;
    const Ball_Collider* ballCollider = other.object().GetComponent<Ball_Collider>();
    const Ball* ball = ballCollider ? ballCollider->ball.get() : nullptr;
    if (!ball) return;
    if (SoundSnake* sound = SoundSnake::Instance()) sound->PlaySoundFXLoop(SoundSnake::kPickUpSound);
    if (BallSnake* snake = ball->GetBallSnake()) snake->CreateBalls(item->Value());
    // Returned last, after its value has been read for the snake.
    item->DestroyPoolInstance();
}

}  // namespace coilrun
