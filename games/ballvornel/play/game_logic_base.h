#pragma once
// The play logic that GameMain drives once per frame.

namespace ballvornel {

class GameContent;
class GameMain;

class GameLogicBase {
public:
    virtual ~GameLogicBase() = default;
    virtual void Setup(GameMain& gameMain, GameContent& gameContent, int level) = 0;
    virtual void Tick() = 0;
    virtual int GetLevel() const = 0;
    virtual void OnUpdatedEnvironment(int environmentId) = 0;
};

}  // namespace ballvornel
