#pragma once
// A sprite shown fully through a game that fades out over a second after the return to the menu.

#include "engine/core/ref.h"
#include "games/skyhoop/bus/neuron.h"

namespace engine {
class SpriteRenderer;
}

namespace skyhoop {

class FadingSprite : public Neuron {
public:
    static constexpr float FADE_SPEED = 1;

    EventSet HandledEvents() const override { return HandledBy<FadingSprite>(); }
    void OnCreate() override;
    void OnUpdate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnBackToMenu() override;

    bool Fading() const { return fading; }

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool fading = false;
};

}  // namespace skyhoop
