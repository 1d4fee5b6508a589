#pragma once
// A ball's look and effects: the sprite that mirrors with the direction, the tap puff, the glow (soft
// burn), the fire with its own sprite, and the swish effect. Variants replace parts of it.

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Template;
}  // namespace engine

namespace swishbolt {

class Sparks;

class BallSkin : public engine::Component {
public:
    struct EditorReferences {
        engine::Ref<engine::SpriteRenderer> spriteRenderer;
        std::shared_ptr<engine::Sprite> normalSprite;
        std::shared_ptr<engine::Sprite> burnSprite;
        bool flipSpriteWithDirection = false;
        engine::Ref<Sparks> burnParticles;
        engine::Ref<Sparks> softburnParticles;
        engine::Ref<Sparks> touchParticle;  // may be absent
        engine::Ref<Sparks> swishParticle;  // may be absent
    };
    EditorReferences references;

    bool FlipSpriteWithDirection() const { return references.flipSpriteWithDirection; }

    virtual void StartBurn();
    virtual void StopBurn();
    virtual void OnSwish();
    virtual void OnTap() {}

    void InitSkin();
    void Touch();
    void StopTouch();
    void SoftBurn();
    void StopSoftBurn();
    void PauseBurnEffect();
    void UnpauseBurnEffect();
    // Mirrored when flipping with the direction and d <= 0.
    void ShowDirection(int d);
};

// Strikes a bolt at the ball's x when a burning ball swishes.
class BallSkinLightning : public BallSkin {
public:
    // An object template with an effect that removes itself once played.
    const engine::Template* lightningParticle = nullptr;

    void OnSwish() override;
};

// Cycles the sprite through a gradient while burning.
class BallSkinRainbow : public BallSkin {
public:
    std::vector<engine::Color> gradient;

    void StartBurn() override;
    void StopBurn() override;

private:
    engine::Tween gradientSequence_;
};

}  // namespace swishbolt
