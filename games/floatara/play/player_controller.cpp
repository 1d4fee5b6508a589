/*
 * Ends the play when the balloon touches an enemy. The collision handler filters contacts and
 * calls Die, which finds the section, stops and stores the score, bursts the balloon and schedules
 * what follows. That is the continue offer if a video is ready and no continue has been used,
 * otherwise openMenu, which reloads the scene with the results showing. The outcome travels
 * through the statics of FloataraGameController and GameUIController, which outlive the reload.
 */
#include "games/floatara/play/player_controller.h"

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/rules/level_select.h"
#include "games/floatara/rules/prefs_manager.h"
#include "games/floatara/rules/score_text.h"
#include "games/floatara/util/movements.h"
#include "games/floatara/util/quillo_utils.h"
#include "launcher/services/ads_all.h"

namespace floatara {

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.OtherTag() != "Enemy") return;
    // Contacts of the same step arrive after the first has switched the balloon off.
    if (collision.own && !collision.own->Enabled()) return;
    Die();
}

void PlayerController::FindSection() const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Going through screen space yields the camera ray that passes through the balloon, which then
    // strikes a 3D collider of the section.
    glm::vec3 screen = camera->WorldToScreenPoint(transform().Position());
    engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    engine::Log::Info("raycast");
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, &hit) || !hit.collider) return;
    engine::Object& struck = hit.collider->object();
    engine::Object* parent = struck.Parent();
    int count = Spawner::Instance() ? static_cast<int>(Spawner::Instance()->levels.size()) : 0;
    // Sections are named by their index; anything else leaves the last section spawned.
    std::optional<int> index = parent ? ParseSectionIndex(parent->Name(), count) : std::nullopt;
    if (!index) return;
    // With 10 sections, a struck object whose parent is named "4" stores 4; a continued play keeps
    // this value, since startScore resets it on new plays alone.
    Spawner::lastIndex = *index;
    engine::Log::Info("hit  " + struck.Name() + "  " + parent->Name() + "   " + std::to_string(*index));
}

void PlayerController::Die() {
    // Cleared at each death, so the next play starts from zero unless contiuneGame sets it again.
    FloataraGameController::contiuned = false;
    FindSection();
    // The score must stand still before it is compared with the best.
    if (ScoreController* score = ScoreController::Instance()) score->stopScore();
    PrefsManager::checkBest(CutTowardZero(ScoreController::score));

    // Switching off the colliders is also what makes the handler ignore further contacts.
    for (auto* collider : object().GetComponents<engine::Collider2D>()) collider->SetEnabled(false);
    // The whole balloon goes at once, shine, knot and string too; its fragments take its place.
    engine::Transform* sharpnels = transform().Find("Sharpnels");
    // Inactive children are included, and the fragments are left out because they are about to be
    // shown.
    for (auto* sprite : object().GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (!sharpnels || !sprite->transform().IsChildOf(sharpnels)) sprite->SetEnabled(false);
    if (auto* pop = object().GetComponent<engine::AudioSource>()) pop->Play();
    engine::Time::SetTimeScale(kDeathTimeScale);
    // Scaled by the same factor as time, so the number of physics steps per real second stays the
    // same: 0.02 becomes 0.004. init and openContiune put the default back.
    engine::Time::SetFixedDeltaTime(engine::Time::FixedDeltaTime() * kDeathTimeScale);

    if (sharpnels) {
        sharpnels->object().SetActive(true);
        glm::vec3 centre = sharpnels->Position();
        for (int i = 0; i < sharpnels->ChildCount(); ++i) {
            engine::Transform* piece = sharpnels->GetChild(i);
            auto* body = piece->object().GetComponent<engine::Body2D>();
            if (!body) continue;
            glm::vec3 away = piece->Position() - centre;
            // A piece lying exactly on the centre has no direction, and normalizing a zero vector
            // would give NaN, so it is pushed straight up.
            glm::vec2 dir = glm::length(away) > 0 ? glm::normalize(glm::vec2(away)) : glm::vec2(0, 1);
            body->AddForce(dir * engine::Random::Range(100.0f, 500.0f), engine::ForceMode2D::Force);
            body->SetAngularVelocity(engine::Random::Range(-200.0f, 200.0f));
        }
    }

    Movements* movements = Movements::Instance();
    if (flash) {
        flash->SetActive(true);
        if (movements) movements->startFadeOut(flash.get(), kFlashFade, 0.0f);
    }

    launcher::AdsAll* ads = launcher::AdsAll::Instance();
    // The scene may be gone when the delay ends; the weak reference then turns the callback into a
    // no-op.
    engine::Ref<PlayerController> self(this);
    auto toResults = [self] {
        if (self) self->openMenu();
    };
    if (ads && ads->CheckVideoAvailable()) {
        // rewarded still true means the continue has not been used in this play.
        if (FloataraGameController::rewarded) {
            if (movements)
                movements->executeWithDelay(
                    [] {
                        if (GameUIController* ui = GameUIController::Instance()) ui->openContiune();
                    },
                    kAfterDeath);
            // Leaves before the interstitial, so an offer is not preceded by another ad.
            return;
        }
        if (movements) movements->executeWithDelay(toResults, kAfterDeath);
        engine::Log::Info(std::string(36, 'v'));
    } else {
        engine::Log::Info(std::string(36, 'v') + "1111");
        // The delay is 0.2 s of game time, which at a time scale of 0.2 is one real second.
        if (movements) movements->executeWithDelay(toResults, kAfterDeath);
    }
    if (ads) ads->ShowInterstitialNoDelay();
}

// Unlike GameUIController::openMenu this also renews the continue offer for the next play. The
// flags are set before the scene is loaded because the new instances read them.
void PlayerController::openMenu() {
    FloataraGameController::fastStart = false;
    GameUIController::restarted = true;
    FloataraGameController::rewarded = true;
    QuilloUtils::openScene("Game");
}

}  // namespace floatara
