#pragma once
// The balloon. It does not move; a new contact with an "Enemy" ends the play: the score is stored,
// the balloon bursts in slow motion, and after 0.2 s of game time the continue offer or the results
// come.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace floatara {

class PlayerController : public engine::Component {
public:
    static constexpr float kDeathTimeScale = 0.2f;
    static constexpr float kAfterDeath = 0.2f;
    static constexpr float kFlashFade = 0.21f;

    engine::Ref<engine::Object> flash;

    void openMenu();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Die();
    // The section under the balloon, by the death ray; none when nothing valid is hit.
    void FindSection() const;
};

}  // namespace floatara
