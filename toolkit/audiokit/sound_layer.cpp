/*
 * Computes a layer's effective volume by walking up its parents in a loop.
 */
#include "toolkit/audiokit/sound_layer.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace AudioKit {

float SoundLayer::Volume() const {
    std::vector<const SoundLayer*> seen;
    float product = 1;
    for (const SoundLayer* layer = this; layer; layer = layer->parent.get()) {
        // Tested before multiplying: two layers at 0.5 that are each other's parents give 0.25.
        if (std::find(seen.begin(), seen.end(), layer) != seen.end()) {
            engine::Log::Error("SoundLayer: the chain of parents comes back to a layer; each counts once");
            break;
        }
        seen.push_back(layer);
        product *= layer->volume;
    }
    return product;
}

}  // namespace AudioKit
