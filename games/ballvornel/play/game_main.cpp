/*
 * Loads the saved data, picks one of the two play logics and ticks it each frame. The logic calls
 * back here for a new ball on each reset, and this class then hands that ball to the camera,
 * stage, trail and input. An environment change runs the other way: it restyles the stage, HUD and
 * camera first and tells the logic last. The content has to be set before OnStart, or no logic is
 * created and the updates do nothing.
 */
#include "games/ballvornel/play/game_main.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "games/ballvornel/ball/camera_control.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/ball/player_trail.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/content/material_bank.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/level/stage_builder.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_logic_continuous.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/hud.h"
#include "games/ballvornel/screens/idle_ui.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_continuous.h"

namespace ballvornel {

int PlayerBodyNumber(int playerId) {
    if (playerId < 200) return 1;
    if (playerId < 300) return 2;
    if (playerId < 400) return 3;
    return 4;
}

// OnStart reads the content once to build the logic and does not try again, so a later call does
// not start play.
void GameMain::SetContent(GameContent* content) {
    content_ = content;
}

void GameMain::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    engine::Screen::SetVSyncCount(1);
    engine::Screen::SetTargetFrameRate(60);
    // The save has to be loaded before OnStart asks for the stored level.
    UserDataUtil::Load();
}

void GameMain::OnStart() {
    engine::Time::SetFixedDeltaTime(kPhysics.fixedStep);
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    GameContent* content = content_.get();
    if (!content) {
        engine::Log::Error("GameMain has no content");
        return;
    }
    // Made before the logic is set up, because the first Reset of the separated logic stops and
    // hides this particle. Without the template goalParticle is left unset, and its users test for
    // that.
    if (const engine::Template* goal = engine::Templates::Find(kGoalParticlePath))
        content->goalParticle =
            engine::Instantiate(*goal)->GetComponentInChildren<engine::ParticleSystem>(true);
    if (ABTest::IsContinuousLevelEnabled())
        gameLogic_ = std::make_unique<GameLogicContinuous>();
    else
        gameLogic_ = std::make_unique<GameLogicSeparated>();
    int level = UserDataUtil::StoredLevel();
    // With a stored level of 12 and a pick of 5, play starts at 5; with the map flags off it
    // starts at 12.
    if (ABTest::AnyMap() && s_Level >= 1) level = s_Level;
    // With the separated logic this call already builds the first stage and comes back into
    // ReCreatePlayer, so the content and the logic must both be in place.
    gameLogic_->Setup(*this, *content, level);
}

void GameMain::OnUpdate() {
    if (gameLogic_) gameLogic_->Tick();
}

// Removes the goal particle and the ball, which were instantiated from templates at run time.
void GameMain::OnDestroy() {
    if (GameContent* content = content_.get()) {
        if (auto* goal = content->goalParticle.get()) engine::Destroy(&goal->object());
        if (auto* ball = content->playerControl.get()) engine::Destroy(&ball->object());
    }
}

// Swaps the ball and points its users at the new one; they would otherwise go on following the old
// ball. The stage has to be in the content first, or it does not receive the ball.
void GameMain::ReCreatePlayer(int playerId) {
    GameContent* content = content_.get();
    if (!content) return;
    if (PlayerControl* old = content->playerControl.get()) {
        // Out of the world at once, so the new ball and the old never meet in a step.
        old->object().SetActive(false);
        engine::Destroy(&old->object());
    }
    // If the template is missing, the content then holds no ball instead of the destroyed one, and
    // the play steps skip their ball work.
    content->playerControl = nullptr;
    const engine::Template* body =
        engine::Templates::Find("Player/PlayerBody" + std::to_string(PlayerBodyNumber(playerId)));
    if (!body) {
        engine::Log::Error("Player not found. id=" + std::to_string(playerId));
        return;
    }
    engine::Object* ball = engine::Instantiate(*body);
    auto* control = ball->GetComponent<PlayerControl>();
    content->playerControl = control;
    if (control) control->Reset();
    // The ball hangs still until EnterPlaying releases it; otherwise it would fall during the
    // overview and the wait.
    if (auto* rb = ball->GetComponent<engine::Body>()) rb->SetKinematic(true);
    if (auto* camera = content->camaraControl.get()) camera->Setup(ball, engine::ScreenOrientation::Portrait);
    if (auto* stage = content->stage.get()) stage->SetPlayer(ball);
    if (auto* stage = content->stageContinuous.get()) stage->SetPlayer(ball);
    if (auto* trail = content->playerTrail.get()) trail->Setup(ball);
    if (auto* input = content->inputManager.get()) input->SetPlayer(&ball->transform());
    // Ids below 300 share bodies 1 and 2 and differ by material: id 250 uses PlayerBody2 with
    // "Player/Player250". From 300 on the template keeps its own materials.
    if (playerId < 300) {
        auto material = MaterialBank::Find("Player/Player" + std::to_string(playerId));
        for (auto* r : ball->GetComponentsInChildren<engine::MeshRenderer>(true))
            r->SetSharedMaterial(material);
    }
}

// With a map the gem goes into the temporary data of this try, and the HUD shows that count.
// Without one the stored total rises by one at once, and the shape index is noted as collected.
void GameMain::OnGotCrystal(int shapeIndex) {
    GameContent* content = content_.get();
    Hud* hud = content ? content->hud.get() : nullptr;
    if (ABTest::AnyMap()) {
        UserDataUtil::SetTempCrystal(shapeIndex);
        if (hud) hud->SetCrystalNum(UserDataUtil::GetTempCrystalNum());
    } else {
        int n = UserDataUtil::GetCrystalNum() + 1;
        UserDataUtil::SetCrystalNum(n);
        if (hud) hud->SetCrystalNum(n);
        UserDataUtil::AddGotCrystal(shapeIndex);
    }
}

// Changes the look only; whether the choice is stored is up to the logic, which is told last and
// checks the achievement. Environment 1 takes its material from the current level, while 3 gives
// the name "Environment3".
void GameMain::SetEnvironment(int environmentId) {
    GameContent* content = content_.get();
    if (!content || !gameLogic_) return;
    std::string type = environmentId == 1 ? StageBuilder::GetMaterialType(gameLogic_->GetLevel())
                                          : "Environment" + std::to_string(environmentId);
    if (auto* stage = content->stage.get()) stage->SetMaterial(type);
    if (auto* hud = content->hud.get()) hud->SetProgressColor(type);
    if (auto* camera = content->camaraControl.get()) {
        if (environmentId > 1)
            camera->SetEnvironment(environmentId);
        else
            camera->SetPattern(type);
    }
    gameLogic_->OnUpdatedEnvironment(environmentId);
}

std::shared_ptr<engine::Material> GameMain::GetDebugSkybox() const {
    return engine::RenderSettings::Skybox();
}

void GameMain::SetDebugSkybox(std::shared_ptr<engine::Material> sky) {
    engine::RenderSettings::SetSkybox(std::move(sky));
}

// Goes through the stage by pattern name, so it does nothing without a stage, unlike the overload
// that sets the material directly.
void GameMain::SetDebugSkybox(const std::string& pattern) {
    if (GameContent* content = content_.get())
        if (auto* stage = content->stage.get()) stage->SetSkybox(pattern);
}

std::string GameMain::GetDebugStageMaterial() const {
    GameContent* content = content_.get();
    Stage* stage = content ? content->stage.get() : nullptr;
    return stage ? stage->GetMaterial() : std::string();
}

void GameMain::SetDebugStageMaterial(const std::string& pattern) {
    if (GameContent* content = content_.get())
        if (auto* stage = content->stage.get()) stage->SetMaterial(pattern);
}

void GameMain::SetDebugActiveUI(bool active) {
    GameContent* content = content_.get();
    if (!content) return;
    if (auto* hud = content->hud.get()) hud->SetDebugActive(active);
    if (auto* idle = content->idleUI.get()) {
        if (active)
            idle->Show();
        else
            idle->Hide();
    }
}

void GameMain::SetDebugProgressColor(const std::string& materialType) {
    if (GameContent* content = content_.get())
        if (auto* hud = content->hud.get()) hud->SetProgressColor(materialType);
}

// Changes the display only; the stored count is untouched, and the next gem picked up overwrites
// the number.
void GameMain::SetDebugCrystalNum(int num) {
    if (GameContent* content = content_.get())
        if (auto* hud = content->hud.get()) hud->SetCrystalNum(num);
}

void GameMain::ShowPlayerMalker() {
    if (GameContent* content = content_.get())
        if (auto* ball = content->playerControl.get()) ball->HideMesh();
}

}  // namespace ballvornel
