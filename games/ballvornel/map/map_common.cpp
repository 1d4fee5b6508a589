/*
 * Shared steps for a level map: load the player data and gem table, answer gem counts, start a
 * level and animate the scroll. PrepareMap comes first, because StartLevel compares against the
 * loaded player data and GemsOf needs the table it returns. A glide is tied to an owner pointer,
 * and StopGlide with that pointer ends it.
 */
#include "games/ballvornel/map/map_common.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/level/gem_table.h"
#include "games/ballvornel/play/game_main.h"

namespace ballvornel::map_common {

std::map<int, int> PrepareMap() {
    engine::Screen::SetVSyncCount(1);
    engine::Screen::SetTargetFrameRate(60);
    UserDataUtil::Load();
    std::optional<std::string> table = engine::Resources::LoadText(kGemTablePath);
    if (!table) {
        engine::Log::Error(kCrystalMissing);
        return {};
    }
    return ParseGemTable(*table);
}

// A level missing from the table counts as 0 gems, so an empty table makes every level look
// gemless instead of failing.
int GemsOf(const std::map<int, int>& table, int level) {
    auto found = table.find(level);
    return found == table.end() ? 0 : found->second;
}

void StartLevel(int level, bool& clicked) {
    if (level > UserDataUtil::GetCurrentLevel() || clicked) return;
    // The static carries the level across the scene change, so it is set before the load.
    GameMain::s_Level = level;
    engine::SceneManager::LoadScene(kSceneName);
    clicked = true;
}

void GlideScroll(engine::ui::ScrollView& scroll, float start, float end, const void* owner) {
    scroll.SetVerticalNormalizedPosition(start);
    // Both lambdas hold a Ref and test it on each call, so the tween does nothing harmful once the
    // scroll view is gone.
    engine::Ref<engine::ui::ScrollView> target = &scroll;
    auto glide =
        engine::Tweens::To<float>([target] { return target ? target->VerticalNormalizedPosition() : 0.0f; },
                                  [target](float v) {
                                      if (target) target->SetVerticalNormalizedPosition(v);
                                  },
                                  end, 2.0f);
    glide.SetEase(engine::Ease::OutQuart);
    engine::Tweens::NewSequence().AppendInterval(0.2f).Append(glide).SetTarget(owner);
}

void StopGlide(const void* owner) {
    engine::Tweens::Kill(owner);
}

}  // namespace ballvornel::map_common
