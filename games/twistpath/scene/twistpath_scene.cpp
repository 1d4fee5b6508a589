// The scene "Twistpath": three stacked mazes, the ball chain, the level run, the screens and the input.

#include "games/twistpath/twistpath.h"

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "games/twistpath/input/touch_listener.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/scene/screens_build.h"
#include "games/twistpath/scene/templates.h"
#include "games/twistpath/scene/world_build.h"
#include "games/twistpath/screens/finish_animation.h"
#include "games/twistpath/screens/score_increment.h"
#include "games/twistpath/screens/ui_mgr.h"

namespace twistpath {

// The order matters: templates first, because the world's and the screens' pools look them up,
// then the managers, then the screens, which need the LevelMgr. The GameMgr is wired last, as it
// takes parts of all of them.
void BuildScene() {
    templates::RegisterTemplates();
    const World world = BuildWorld();

    engine::Object* system = engine::Object::Create("GameSystem");
    system->SetTag(GameSystem::kTag);
    auto* levels = system->AddComponent<LevelMgr>();
    auto* gameMgr = system->AddComponent<GameMgr>();
    auto* gameSystem = system->AddComponent<GameSystem>();
    // Also wires the LevelMgr's texts and dots, so nothing more is done for it here.
    const Screens screens = BuildScreens(*levels);
    gameSystem->Wire(gameMgr, screens.uiMgr);
    system->AddComponent<TouchListener>()->Wire(gameSystem, screens.uiMgr);

    GameMgr::Wiring wiring;
    wiring.levelMgr = levels;
    // World holds three mazes, so kMazes must not be larger than that.
    for (int i = 0; i < GameMgr::kMazes; ++i) {
        // Done here because the score pop-ups do not exist yet when BuildWorld makes the mazes.
        world.mazes[i]->WireScoring(levels, screens.scoreIncrements);
        wiring.mazes[i] = world.mazes[i];
    }
    wiring.keeper = world.keeper;
    wiring.background = world.background;
    wiring.ballsPool = world.ballsPool;
    wiring.uiMgr = screens.uiMgr;
    wiring.scoreIncrementDisplayMgr = screens.scoreIncrements;
    // Screens carries the notice as a plain object; the GameMgr wants the text on it.
    wiring.additionalBallsOutput = screens.additionalBallsOutput->GetComponent<engine::ui::Text>();
    wiring.continueButton = screens.continueButton;
    wiring.finishAnimationMgr = screens.finishAnimation;
    gameMgr->Wire(std::move(wiring));
}

}  // namespace twistpath
