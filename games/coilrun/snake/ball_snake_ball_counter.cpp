/*
 * Copies the snake's ball count into a text component on each late update, hiding the text at
 * zero; the string is rebuilt only when the count differs from shown_, whose -1 start forces the
 * first write.
 */
#include "games/coilrun/snake/ball_snake_ball_counter.h"

#include <string>

#include "engine/core/object.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/snake/ball_snake.h"

namespace coilrun {

void BallSnake_BallCounter::OnLateUpdate() {
    const BallSnake* snake = ballSnake.get();
    engine::TextMesh* text = valueTextComponent.get();
    if (!snake || !text) return;
    const int count = snake->BallCount();
    text->SetEnabled(count >= 1);
    if (count != shown_) {
        text->SetText(std::to_string(count));
        shown_ = count;
    }
    if (const Ball* head = snake->MainBall(); place && head) transform().SetPosition(head->transform().Position());
}

}  // namespace coilrun
