#pragma once
// A gem on a floor tile of a generated level. Collected, it chimes (one of its clips, a pitch step
// higher for every gem the ball already took in this scene), tells its listeners and is gone. Its
// collider is a trigger and its object is tagged "Gem".

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace engine {
class AudioClip;
}

namespace tintroll {

class Gem : public engine::Component {
public:
    static constexpr const char* kTag = "Gem";

    float gemTakenVolume = 1;
    float gemPitchStep = 0.05f;
    std::vector<std::shared_ptr<engine::AudioClip>> gemTakenSound;
    engine::ui::Event<> onCollectedEvent;

    bool Collected() const { return collected_; }
    // Once: a gem touched twice before it is gone counts once.
    void CollectGem(int totalCollectedGems);

private:
    bool collected_ = false;
};

// The gem's look; it adds no behaviour of its own.
class GemView : public engine::Component {
public:
    engine::Ref<Gem> gem;

    void OnGemCollected() {}
    void OnStart() override {
        if (Gem* g = gem.get()) g->onCollectedEvent.AddListener(*this, [this] { OnGemCollected(); });
    }
};

}  // namespace tintroll
