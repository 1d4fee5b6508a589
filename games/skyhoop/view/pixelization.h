#pragma once
// The pixel look of challenges that ask for it: a full-screen pass of the camera on its object.

#include <memory>

#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"

namespace engine {
class Material;
}

namespace skyhoop {

class Pixelization : public Singleton<Pixelization> {
public:
    // Scene setting: a "Pixelate" material.
    std::shared_ptr<engine::Material> material;

    void OnNewGame(Challenge* challenge) override;
    bool IsOn() const { return on; }

private:
    bool on = false;
};

}  // namespace skyhoop
