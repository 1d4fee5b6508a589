#pragma once
// The ball templates "Player/PlayerBody1".."4", the effects "FX/GoalParticle", "FX/CrystalParticle",
// "FX/ResultParticle" and "FX/GoalLight", and the game's synthesised sounds.

#include <memory>

namespace engine {
class AudioClip;
}

namespace ballvornel {

inline constexpr float kBallRadius = 0.35f;

void RegisterPlayTemplates();
std::shared_ptr<engine::AudioClip> RollingClip();

}  // namespace ballvornel
