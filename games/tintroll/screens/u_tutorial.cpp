/*
 * Settles at start whether the hint shows, then hides it at a score change or a movement,
 * whichever comes first. The off branch also covers a missing world, so a hint left active in the
 * scene does not stay up.
 */
#include "games/tintroll/screens/u_tutorial.h"

#include "engine/core/object.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll {

void UTutorial::OnStart() {
    WorldManager* world = WorldManager::GetInstance();
    engine::Object* root = tutorialRoot.get();
    if (world && world->IsTutorialLevel()) {
        if (root) root->SetActive(true);
        world->scoreChangedEvent.AddListener(*this, [this] { Hide(); });
    } else if (root) {
        root->SetActive(false);
    }
    // Added on every level; where the hint is already off, hiding it again changes nothing.
    if (TintrollPlayerController* c = Player::GetOrCreateInstance()->controller())
        c->onPlayerMovementStartedEvent.AddListener(
            *this, [this](Tile* s, Tile* e, helper::EDirection d) { OnMovementStarted(s, e, d); });
}

void UTutorial::Hide() {
    if (engine::Object* root = tutorialRoot.get()) root->SetActive(false);
}

}  // namespace tintroll
