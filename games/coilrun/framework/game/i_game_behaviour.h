#pragma once
// What the scene's Game tells each registered part of the game, in this order over a play: a load
// (set up for a new game), its end (before the next load or a restart), the start (the first tap)
// and the game over. Implemented by lifecycle components and by spawned items.

namespace coilrun::GameFramework {

class IGameBehaviour {
public:
    virtual void NotifyLoadGame() = 0;
    virtual void NotifyLoadGameEnd() = 0;
    virtual void NotifyGameStart() = 0;
    virtual void NotifyGameOver() = 0;

protected:
    ~IGameBehaviour() = default;
};

}  // namespace coilrun::GameFramework
