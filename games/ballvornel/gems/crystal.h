#pragma once
// A spinning gem on a shape: the ball collects it by touching it, which reports the gem's shape index
// to the game, pulses, bursts in the level's colour and removes the gem.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace ballvornel {

class Crystal : public engine::Component {
public:
    static constexpr float DEGREES_PER_SECOND = 15;
    static constexpr const char* kParticlePath = "FX/CrystalParticle";

    void Setup(int shapeIndex, const std::string& materialType);
    engine::ParticleSystem* CreateParticle();
    int ShapeIndex() const { return shapeIndex_; }
    const std::string& MaterialType() const { return materialType_; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Object> body_;
    std::string materialType_;
    int shapeIndex_ = 0;
};

// Removes a one-shot effect once it has no particles and no emission left.
class ParticleDestroy : public engine::Component {
public:
    void OnUpdate() override;
};

}  // namespace ballvornel
