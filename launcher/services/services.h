#pragma once
// The launcher's service objects (advertising facade and adapter, cross-promotion, full-screen offer,
// install reward, toast, rate prompt, sound player, ad screen). They live in the start-up scenes,
// survive every later load, and must exist before the loading screen's first frame; a scene opened
// directly (arcade --scene NAME) gets them too, built first.

#include "engine/core/scene.h"

namespace launcher {

class Services {
public:
    // True once the services are built (also during the scene build that builds them).
    static bool Exist();
    // Builds the service objects unless they exist.
    static void Ensure();
    // A scene builder that first makes sure the services exist.
    static engine::SceneBuilder With(engine::SceneBuilder build);
};

}  // namespace launcher
