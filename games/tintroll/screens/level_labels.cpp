/*
 * Writes level numbers from the WorldManager into text labels when the components start. A label
 * that isn't set is skipped, and without a world nothing is written.
 */
#include "games/tintroll/screens/level_labels.h"

#include <string>

#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll {

void UCurrentLevel::DisplayScore() {
    WorldManager* world = WorldManager::GetInstance();
    if (engine::ui::Text* text = scoreText.get(); text && world)
        text->SetText("Level " + std::to_string(world->LevelInfo().NumHuman));
}

void UScore::OnStart() {
    WorldManager* world = WorldManager::GetInstance();
    if (!world) return;
    // Saturating, as the level's own number does at the top of the range.
    const int current = engine::SaturatingAdd(world->CurrentLevel(), 1);
    // A CurrentLevel of 4 shows 5 here and 6 as the next. At the top of the integer range both
    // labels read the same number.
    if (engine::ui::Text* t = levelCurrent.get()) t->SetText(std::to_string(current));
    if (engine::ui::Text* t = levelNext.get()) t->SetText(std::to_string(engine::SaturatingAdd(current, 1)));
    world->scoreChangedEvent.AddListener(*this, [this] { DisplayScore(); });
}

}  // namespace tintroll
