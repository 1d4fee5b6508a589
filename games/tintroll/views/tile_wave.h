#pragma once
// One wave mesh round a worm tile. Its show animation ends in OnComplete: the wave under the
// resting worm goes on swelling slowly (blend shape 0 swinging 0 .. 100 .. 0 every 2 /
// slowWaveSpeed seconds of game time), the others hide.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace tintroll {

class TileWave : public engine::Component {
public:
    float animSpeed = 0.2f;
    int loopCount = 2;

    bool SlowAnimated() const { return _slowAnimated; }

    void ToggleWave(bool on);
    void Animate() {}
    void OnComplete();
    void SetBlendWeight(float weight);

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::SkinnedMeshRenderer> _renderer;
    bool _slowAnimated = false;
    float slowTime_ = 0;
};

}  // namespace tintroll
