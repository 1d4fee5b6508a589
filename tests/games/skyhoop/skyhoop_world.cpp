/*
 * Sets engine settings and game statics to a known start before the empty scene runs, then clears
 * input, time scale and statics again, since these outlive the fixture and would reach the next
 * test.
 */
#include "skyhoop_world.h"

#include "games/game_test_scene.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/skyhoop.h"

namespace skyhoop::test {

SkyhoopWorld::SkyhoopWorld() {
    games_test::ResetHeadlessWorld(3);
    engine::Physics2D::ResetSettings();
    CleanUpStatics();
    Challenge::SetMirrorView(false);
    engine::SceneList::Add("Empty", [] {});
    rt_.Start("Empty");
}

SkyhoopWorld::~SkyhoopWorld() {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    CleanUpStatics();
}

}  // namespace skyhoop::test
