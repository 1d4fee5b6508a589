/*
 * Moves its own object down in world space while a play runs, and can stack coloured tiles as
 * children that ride down with it. Each tile is placed by a running index and takes its lower
 * colour from the one before, so spawning depends on the state left by the previous call. Tiles
 * that sink below a world height are destroyed on the next spawn.
 */
#include "games/floatara/screens/background_controller.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/util/quillo_utils.h"

namespace floatara {
namespace {

engine::Color RandomColor() {
    float r = engine::Random::Range(0.0f, 1.0f);
    float g = engine::Random::Range(0.0f, 1.0f);
    float b = engine::Random::Range(0.0f, 1.0f);
    return {r, g, b, 1.0f};
}

void Paint(engine::Object* o, engine::Color color) {
    if (o)
        if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(color);
}

engine::Object* Child(engine::Object* o, const char* name) {
    engine::Transform* t = o->transform().Find(name);
    return t ? &t->object() : nullptr;
}

}  // namespace

void BackgroundController::OnCreate() {
    if (!ClaimInstance(engine::kFirstWins)) return;
    index = 0;
    // The first tile has none below it, so its gradient starts from this colour.
    bottom = QuilloUtils::Color(243, 207, 212);
}

void BackgroundController::OnUpdate() {
    if (!FloataraGameController::running) return;
    // At the default speed this is 1.34 * 1.5 = 2.01 units per second.
    transform().Translate({0, -engine::Time::DeltaTime() * speed * 1.5f, 0}, engine::Space::World);
}

void BackgroundController::spawnBackground() {
    if (!backgroundTemplate) return;
    engine::Object* tile = engine::Instantiate(*backgroundTemplate, &object());
    // The position is local to the moving parent, so the scroll so far needs no correction: index
    // 0 lands at 12.83, index 1 at 24.83.
    tile->transform().SetLocalPosition({0, static_cast<float>(index) * kTileHeight + kFirstTile, 0});
    Paint(Child(tile, "Grad"), bottom);
    top = RandomColor();
    Paint(tile, top);
    // The next call paints its gradient with this value, which joins the two tiles.
    bottom = top;
    if (index % 2 == 1 && engine::Random::Range(0, 5) == 0) {
        if (engine::Object* border = Child(tile, "TopBorder")) border->SetActive(true);
        // A band breaks the colour run, so the tile above starts from a fresh colour instead of
        // this tile's top.
        bottom = RandomColor();
        engine::Color band = QuilloUtils::Color(230, 88, 82);
        Paint(tile, band);
        if (engine::Object* border = Child(tile, "BotBorder")) border->SetActive(true);
        Paint(Child(tile, "Grad"), band);
    }
    ++index;
    std::vector<engine::Object*> gone;
    // Tiles are collected first, so the child list is not walked while its objects are being
    // destroyed.
    for (auto& child : object().Children())
        if (child->transform().Position().y < kForget) gone.push_back(child.get());
    for (engine::Object* o : gone) engine::Destroy(o);
}

engine::Routine BackgroundController::spawner() {
    for (;;) {
        spawnBackground();
        co_await engine::WaitSeconds(kTilePeriod);
    }
}

}  // namespace floatara
