// Swishbolt's stored skins, "Skin" (the first line of the input) and "Inventory" (the rest, or no key
// when there is no second line): the game keeps only skins it has, selects one of them, and what it
// stores reads back as what it kept.
// Seeds: fuzz/seeds/swishbolt_inventory/*
// Smoke mutations: 200000

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/runtime.h"
#include "fuzz/support/fuzz_support.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/scene/skins.h"

namespace {

constexpr const char* kScene = "FuzzSwishboltInventory";

const std::vector<std::shared_ptr<swishbolt::BallParameters>>& Skins() {
    static const auto skins = swishbolt::RegisterSkins();
    return skins;
}

bool IsSkin(const std::string& id) {
    return std::ranges::any_of(Skins(), [&](const auto& skin) { return skin->Id == id; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using swishbolt::InventoryManager;
    static engine::Runtime& world = []() -> engine::Runtime& {
        fuzz::QuietEngine();
        // As the game builds it: the skins are given before the manager's create hook reads the store.
        engine::SceneList::Add(kScene, [] {
            engine::Object::Create("GameSystem")
                ->AddComponent<InventoryManager>()
                ->references.ballParameters = Skins();
        });
        return fuzz::EmptyWorld();
    }();
    const std::string_view text = fuzz::AsText(data, size);
    const size_t line = text.find('\n');
    engine::Prefs::DeleteAll();
    engine::Prefs::SetString(InventoryManager::PREFS_SELECTED_SKIN, text.substr(0, line));
    if (line != std::string_view::npos)
        engine::Prefs::SetString(InventoryManager::PREFS_INVENTORY, text.substr(line + 1));

    engine::SceneManager::LoadScene(kScene);
    world.Step(0);
    world.Step(0);
    const InventoryManager* inventory = InventoryManager::Instance();
    FUZZ_CHECK(inventory != nullptr);
    for (const std::string& id : inventory->Inventory()) FUZZ_CHECK(IsSkin(id));
    const int index = inventory->CurrentBallIndex();
    FUZZ_CHECK(index >= 0 && index < static_cast<int>(Skins().size()));
    FUZZ_CHECK(inventory->CurrentBallId() == Skins()[static_cast<size_t>(index)]->Id);

    // What a visit stores, the next one reads as it was kept.
    const std::vector<std::string> kept = inventory->Inventory();
    engine::SceneManager::LoadScene(kScene);
    world.Step(0);
    world.Step(0);
    if (engine::Prefs::HasKey(InventoryManager::PREFS_INVENTORY))
        FUZZ_CHECK(InventoryManager::Instance()->Inventory() == kept);
    return 0;
}
