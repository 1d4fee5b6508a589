#pragma once
// The root of the scene "GameMain": frame pacing and the physics step, the start level (the stored
// level, or the one the level map picked), the ball, gem pick-ups, and the play logic's frame.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "games/ballvornel/play/game_logic_base.h"

namespace engine {
class Material;
}

namespace ballvornel {

class GameContent;

class GameMain : public engine::SingleInstance<GameMain> {
public:
    static constexpr const char* kGoalParticlePath = "FX/GoalParticle";

    // The level picked on the level map; 0 until then, kept for the rest of the run.
    static inline int s_Level = 0;

    void SetContent(GameContent* content);
    GameContent* Content() const { return content_.get(); }
    GameLogicBase* Logic() const { return gameLogic_.get(); }

    void ReCreatePlayer(int playerId);
    void OnGotCrystal(int shapeIndex);
    void SetEnvironment(int environmentId);

    // Debug hooks for the scene's debug controls.
    std::shared_ptr<engine::Material> GetDebugSkybox() const;
    void SetDebugSkybox(std::shared_ptr<engine::Material> sky);
    void SetDebugSkybox(const std::string& pattern);
    std::string GetDebugStageMaterial() const;
    void SetDebugStageMaterial(const std::string& pattern);
    void SetDebugActiveUI(bool active);
    void SetDebugProgressColor(const std::string& materialType);
    void SetDebugCrystalNum(int num);
    void ShowPlayerMalker();
    void AppendDebug() {}
    void UpdateDebug() {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<GameContent> content_;
    std::unique_ptr<GameLogicBase> gameLogic_;
};

// Which ball template a player id uses: 1 below 200, 2 below 300, 3 below 400, else 4.
int PlayerBodyNumber(int playerId);

}  // namespace ballvornel
