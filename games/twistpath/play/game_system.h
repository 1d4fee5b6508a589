#pragma once
// The game state (home, game, finish) and the entry of the rotation input.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace twistpath {

class GameMgr;
class UIMgr;

enum class GameState : int { home = 0, game = 1, finish = 2 };

class GameSystem : public engine::Component {
public:
    static constexpr const char* kTag = "GameSystem";
    static constexpr int kFrameRate = 60;

    void Wire(GameMgr* gameMgr, UIMgr* uiMgr);
    // The object tagged "GameSystem", or none.
    static GameSystem* Find();

    GameState GetGameState() const { return gameState_; }
    void InitGame(bool isContinue);
    void HandleDelta(float delta);
    void FinishGame(bool isSuccess);

    void OnCreate() override;
    void OnStart() override;

private:
    GameState gameState_ = GameState::home;
    engine::Ref<GameMgr> gameMgr_;
    engine::Ref<UIMgr> uiMgr_;
};

}  // namespace twistpath
