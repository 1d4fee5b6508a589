/*
 * Scores good hits and tracks the run of hits that forms a combo. OnSetUp must come first, as it
 * fetches the managers the other methods use. OnGoodHit lengthens or resets the run and sends
 * points scaled by the level; PerformCombo reports the run's length to listeners and ends it.
 */
#include "games/tintroll/points/combo_manager.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/time/time.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/points/game_points_manager.h"
#include "games/tintroll/run/world_manager.h"
#include "helper_library/audio/audio_player.h"

namespace tintroll {

using PointsType = GamePointsManager::EGamePointsType;

namespace {

// Levels run far past what an int of points times the level holds.
int SaturatingProduct(int a, int b) {
    // Widening one factor first makes the multiplication 64-bit: 20 times 200000000 is 4000000000,
    // which is then held at 2147483647.
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(std::clamp<long long>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void ComboManager::OnSetUp() {
    _worldManager = WorldManager::GetInstance();
    _gameConfig = GameConfig::GetInstance();
    _gamePointsManager = GamePointsManager::GetInstance();
    _comboArrows = 0;
    _lastCircleRemovedTime = engine::Time::RealtimeSinceStartup();
}

// Before the first good hit this measures from OnSetUp.
float ComboManager::Delay() const { return engine::Time::RealtimeSinceStartup() - _lastCircleRemovedTime; }

void ComboManager::OnGoodHit(bool isFire, bool wasFeverHit) {
    const WorldManager* world = _worldManager.get();
    // CurrentLevel counts from 0, so one is added to keep the first level from multiplying the
    // award by zero.
    const int level = world ? engine::SaturatingAdd(world->CurrentLevel(), 1) : 1;
    _lastCircleRemovedTime = engine::Time::RealtimeSinceStartup();
    int award = 0;
    PointsType type = PointsType::Simple;
    if (isFire) {
        _comboArrows = 0;
        award = 10;
        type = PointsType::Fever;
    } else {
        _comboArrows = engine::SaturatingAdd(_comboArrows, 1);
        if (_comboArrows >= 3 && comboArrowClip)
            if (engine::AudioSource* source = helper::AudioPlayer::GetOrCreateInstance()->Play(comboArrowClip))
                source->SetPitch(source->Pitch() + pitchStep * static_cast<float>(_comboArrows));
        type = _comboArrows > 2 ? PointsType::Combo : PointsType::Simple;
        // Successive hits earn 1, 1, 2, 3, 4 and so on. The third in a row at level index 4 gives
        // 2 * 5 = 10 points of type Combo.
        award = _comboArrows < 3 ? 1 : _comboArrows - 1;
    }
    // Comes last so that it overrides either award above; the run has already been advanced or
    // reset by then.
    if (wasFeverHit) {
        award = 20;
        type = PointsType::Fever;
    }
    if (GamePointsManager* points = _gamePointsManager.get()) points->AddPoints(SaturatingProduct(award, level), type);
}

void ComboManager::PerformCombo() {
    const WorldManager* world = _worldManager.get();
    if (_comboArrows <= 0 || (world && world->IsGameEnded())) return;
    // Invoked before the reset, so listeners get the full length. After the game has ended nothing
    // is sent and the count stays.
    arrowComboEvent.Invoke(_comboArrows);
    _comboArrows = 0;
}

}  // namespace tintroll
