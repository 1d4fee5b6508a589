/*
 * Builds the splash in code: a camera that clears to a solid colour, a 1080 by 1920 canvas with
 * the title and a loading group, and a separate object whose StartSceneManager is handed that
 * group.
 */
#include "games/tintroll/scene/start_scene_build.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/widget_kit.h"
#include "games/tintroll/boot/start_scene_manager.h"
#include "games/tintroll/scene/art.h"

namespace tintroll {

namespace kit = engine::ui::kit;
using kit::Box;

void BuildStartScene() {
    engine::Object* camera = engine::Object::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* c = camera->AddComponent<engine::Camera>();
    c->SetClearFlags(engine::CameraClear::SolidColor);
    c->SetBackgroundColor(art::kInk);
    engine::Object* canvas = kit::Canvas("Splash", {1080, 1920});
    canvas->AddComponent<UStartupScreen>();
    kit::Words("Title", canvas, Box::Centred({0, 160}, {1000, 200}), "TINTROLL", 150, art::kAccent);
    engine::Object* loading = kit::Node("Loading", canvas, Box::Centred({0, -300}, {600, 100}));
    kit::Words("Text", loading, Box::Centred({0, 0}, {600, 100}), "LOADING...", 54, art::kPaper);
    auto* boot = engine::Object::Create("StartSceneManager")->AddComponent<StartSceneManager>();
    // The manager gets the parent node, not the text, so switching the node off hides everything
    // placed under it.
    boot->loadingObject = loading;
}

}  // namespace tintroll
