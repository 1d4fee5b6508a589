#pragma once
// Follows the first finger around the screen centre and hands each weighted angle step to the game.
// A drag that starts on the interface is ignored; the listener arms only at home with no finger down
// and no blocking panel, and disarms at the finish, so menu taps never turn the maze.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace twistpath {

class GameSystem;
class UIMgr;

class TouchListener : public engine::Component {
public:
    void Wire(GameSystem* gameSystem, UIMgr* uiMgr);

    // One touch point in screen pixels, origin bottom-left.
    void HandlePoint(float px, float py);
    bool IsReady() const { return ready_; }
    bool IsTouchDown() const { return isTouchDown_; }

    void OnUpdate() override;

private:
    engine::Ref<GameSystem> gameSystem_;
    engine::Ref<UIMgr> uiMgr_;
    bool isTouchDown_ = false;
    bool ready_ = false;
    glm::vec2 last_{0};
};

}  // namespace twistpath
