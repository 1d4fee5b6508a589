#include "skyhoop_world.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/skyhoop.h"

namespace skyhoop::test {

SkyhoopWorld::SkyhoopWorld() {
    engine::Log::SetEnabled(false);
    engine::Random::Seed(3);
    engine::Prefs::Use(engine::PrefStore::InMemory());
    engine::Screen::Reset();
    engine::Screen::SetWindowSize(450, 800);
    engine::Input::Reset();
    engine::Physics2D::ResetSettings();
    engine::SceneList::Clear();
    engine::Templates::Clear();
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
