/*
 * Holds one optional entry per game index in a table that Register fills and Find reads. Bad
 * entries are refused on the way in, so code that finds an entry can rely on its scene name not
 * being empty.
 */
#include "launcher/services/game_registry.h"

#include <array>
#include <optional>

#include "engine/core/log.h"
#include "launcher/services/main_all.h"

namespace launcher {
namespace {

std::array<std::optional<GameEntry>, MainAll::kGameCount>& Entries() {
    // A function-local static is built on first use, so registering works however early it is
    // called.
    static std::array<std::optional<GameEntry>, MainAll::kGameCount> entries;
    return entries;
}

}  // namespace

bool GameRegistry::Register(GameEntry entry) {
    if (entry.index < 0 || entry.index >= MainAll::kGameCount) {
        engine::Log::Error("GameRegistry: no game has index " + std::to_string(entry.index));
        return false;
    }
    if (entry.scene.empty()) {
        engine::Log::Error("GameRegistry: the entry of game " + std::to_string(entry.index) + " names no scene");
        return false;
    }
    // std::move is only a cast here, so the index is read intact before the assignment moves the
    // entry into its slot.
    Entries()[entry.index] = std::move(entry);
    return true;
}

const GameEntry* GameRegistry::Find(int index) {
    if (index < 0 || index >= MainAll::kGameCount) return nullptr;
    auto& slot = Entries()[index];
    // Points into the table itself. Registering the same index again changes the entry behind the
    // pointer, and Clear destroys it, so look it up anew and don't keep it.
    return slot ? &*slot : nullptr;
}

void GameRegistry::Clear() {
    for (auto& slot : Entries()) slot.reset();
}

}  // namespace launcher
