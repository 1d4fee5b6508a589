#pragma once
// The end of a challenge course and the referee of its swish condition: it ends the run as soon as
// the course can no longer be won, and celebrates a win.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "games/skyhoop/bases/singleton.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace skyhoop {

class FinishLine : public Singleton<FinishLine> {
public:
    static constexpr const char* kCompleteText = "CHALLENGE COMPLETE!";
    static constexpr engine::Color kCompleteColor{0, 0.67f, 1, 1};
    static constexpr float kBurstGap = 0.2f;

    // Scene settings.
    std::vector<engine::Ref<engine::SpriteRenderer>> lines;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::AudioSource> successSound;
    // The game page's event text; the screens set it.
    static inline std::function<void(const std::string&, engine::Color)> showEventText;

    void OnCreate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;

    GameOverType GetGameOverType() const { return GameOverType::CanContinue; }
    void NextIsNotSwish();
    int GetHoops() const { return hoops; }
    int GetSwishes() const { return swishes; }
    int GetNotSwishes() const { return notSwishes; }
    engine::Routine PopParticles();

private:
    engine::Ref<engine::BoxCollider2D> myCollider;
    int swishes = 0;
    int notSwishes = 0;
    int hoops = 0;
    engine::Ref<Challenge> currentChallenge;
};

}  // namespace skyhoop
