#include "games/ballvornel/ballvornel.h"

#include "engine/core/scene.h"
#include "games/ballvornel/content/play_templates.h"
#include "games/ballvornel/content/shape_catalogue.h"

namespace ballvornel {

void RegisterTemplates() {
    RegisterShapeTemplates();
    RegisterPlayTemplates();
}

void RegisterScenes() {
    RegisterTemplates();
    engine::SceneList::Add(kSceneName, BuildScene);
}

}  // namespace ballvornel
