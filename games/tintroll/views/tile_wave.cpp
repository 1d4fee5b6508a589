#include "games/tintroll/views/tile_wave.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/views/tile_view.h"

namespace tintroll {

namespace {

// 0 up to 1 and back down over 2 units.
float PingPong(float t) {
    const float m = std::fmod(t, 2.0f);
    return m <= 1 ? m : 2 - m;
}

}  // namespace

void TileWave::OnCreate() {
    _renderer = object().GetComponent<engine::SkinnedMeshRenderer>();
    RegisterMethod("OnComplete", [this] { OnComplete(); });
}

void TileWave::ToggleWave(bool on) {
    _slowAnimated = false;
    object().SetActive(on);
    // Shown again, the wave swells out from the start.
    if (engine::Animator* show = object().GetComponent<engine::Animator>(); on && show) {
        show->SetEnabled(true);
        show->Play("Show", -1, 0);
    }
}

void TileWave::OnComplete() {
    const TileView* view = object().GetComponentInParent<TileView>(true);
    const Player* ball = Player::Instance();
    if (!view || !ball || ball->CurrentTile() != view->tile.get()) {
        ToggleWave(false);
        return;
    }
    _slowAnimated = true;
    slowTime_ = 0;
    // The show clip is done: the slow loop owns the swell from here.
    if (engine::Animator* show = object().GetComponent<engine::Animator>()) show->SetEnabled(false);
}

void TileWave::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    // A frame of no length leaves the wave where it is.
    if (!_slowAnimated || dt <= 0) return;
    slowTime_ += dt;
    const GameConfig* config = GameConfig::Instance();
    const float speed = config ? config->slowWaveSpeed : 0.5f;
    SetBlendWeight(100 * PingPong(slowTime_ * speed));
}

void TileWave::SetBlendWeight(float weight) {
    if (engine::SkinnedMeshRenderer* r = _renderer.get()) r->SetBlendShapeWeight(0, weight);
}

}  // namespace tintroll
