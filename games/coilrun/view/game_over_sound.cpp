/*
 * Listens to the static game-over event from creation to destruction, looking the sound board up
 * at each raise, so without a board nothing plays.
 */
#include "games/coilrun/view/game_over_sound.h"

#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/view/sound_snake.h"

namespace coilrun {

void GameOverSound::OnCreate() {
    token_ = GameFramework::Game::onGameOver.AddListener(*this, [] {
        if (SoundSnake* board = SoundSnake::Instance()) board->PlaySoundFX(kSound);
    });
}

void GameOverSound::OnDestroy() {
    GameFramework::Game::onGameOver.RemoveListener(token_);
}

}  // namespace coilrun
