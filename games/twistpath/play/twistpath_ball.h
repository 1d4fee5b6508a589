#pragma once
// One bead of the ball chain: a sphere with a body and a spring joint to its neighbour.

#include "engine/core/color.h"
#include "games/twistpath/pool/poolable.h"

namespace twistpath {

class TwistpathBall : public IPoolable {
public:
    static constexpr float kLostHeight = -1000;

    // Still, and no longer flagged.
    void Init();
    void SetColor(engine::Color color);
    // Out of the maze, the ball falls free: its own spring lets go of the chain, and a neighbour lets go
    // of it. Chained on, the balls out would hang their weight on the ones still inside, pinning them
    // to the walls.
    void LeaveChain();
    void LetGoOf(const TwistpathBall& gone);
    // Off now, back to the pool on its next sweep.
    void ForceRemove();
    bool CanRemove() override;

private:
    bool forceRemove_ = false;
};

}  // namespace twistpath
