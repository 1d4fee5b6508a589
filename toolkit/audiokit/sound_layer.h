#pragma once
// A volume layer that sounds are played on: its own volume times the volume of the layer above it,
// so turning a parent down turns down everything under it. Layers are shared assets.

#include <memory>

namespace AudioKit {

class SoundLayer {
public:
    std::shared_ptr<SoundLayer> parent;
    float volume = 1;

    // volume times the parent's Volume, up the chain. A chain that comes back to a layer counts each
    // layer once (logged).
    float Volume() const;
};

}  // namespace AudioKit
