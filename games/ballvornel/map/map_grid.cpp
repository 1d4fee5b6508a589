/*
 * Draws one level button from the player's progress. OnCreate finds the child widgets, Setup then
 * works out the open state, gem count, colours and visible images, and the getters give those
 * results to the map. Nothing refreshes by itself: after progress changes, Setup has to run again.
 */
#include "games/ballvornel/map/map_grid.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/screens/widget_lookup.h"

namespace ballvornel {

namespace {

// Lets Setup pass widgets that were not found; a null image is skipped.
void Show(engine::ui::Image* image, bool on) {
    if (image) image->object().SetActive(on);
}

}  // namespace

void MapGrid::OnCreate() {
    levelText_ = ChildComponent<engine::ui::Text>(object(), "Level");
    crystalText_ = ChildComponent<engine::ui::Text>(object(), "Crystal/Text");
    bgOpen_ = ChildComponent<engine::ui::Image>(object(), "BgOpen");
    bgClose_ = ChildComponent<engine::ui::Image>(object(), "BgClose");
    bgLeast_ = ChildComponent<engine::ui::Image>(object(), "BgLeast");
    crystal_ = ChildComponent<engine::ui::Image>(object(), "Crystal/Icon");
    crystalFull_ = ChildComponent<engine::ui::Image>(object(), "Crystal/IconFull");
    crystalClose_ = ChildComponent<engine::ui::Image>(object(), "Crystal/IconClose");
    now_ = ChildComponent<engine::ui::Image>(object(), "Now");
    if (now_) m_NowAnimator = now_->object().GetComponent<engine::Animator>();
    rect_ = object().GetComponent<engine::ui::RectTransform>();
}

void MapGrid::Setup(int level, int crystalMax) {
    level_ = level;
    crystalMax_ = crystalMax;
    const int reached = UserDataUtil::GetCurrentLevel();
    bOpen_ = reached >= level;
    const UserLevelDataV3* record = UserDataUtil::GetUserLevelData(level);
    // A level without a record has no gems collected.
    crystalNum_ = record ? static_cast<int>(record->gotCrystals.size()) : 0;

    // Every fifth level (5, 10, 15) takes the boss colours, and a locked one the more transparent
    // variant.
    const bool boss = level % 5 == 0;
    engine::Color color =
        boss ? (bOpen_ ? BOSS_OPEN_COLOR : BOSS_CLOSE_COLOR) : (bOpen_ ? OPEN_COLOR : CLOSE_COLOR);
    if (auto* text = levelText_.get()) {
        text->SetText(std::to_string(level));
        text->SetColor(color);
    }
    if (auto* text = crystalText_.get()) {
        text->SetText(crystalMax == 0 ? "" : std::to_string(crystalNum_) + "/" + std::to_string(crystalMax));
        text->SetColor(color);
    }
    // With level 7 reached, button 6 shows the open background, 7 the bgLeast_ one with the
    // running marker, and 8 the closed one.
    const bool current = level == reached;
    Show(bgLeast_.get(), current);
    Show(now_.get(), current);
    if (auto* animator = m_NowAnimator.get()) animator->SetEnabled(current);
    Show(bgOpen_.get(), bOpen_ && !current);
    Show(bgClose_.get(), !bOpen_);
    // Requiring a nonzero maximum stops 0 of 0 from counting as complete. The three conditions
    // below then leave exactly one gem icon on: full, plain, or closed for a locked or gemless
    // level.
    const bool all = crystalMax != 0 && crystalNum_ == crystalMax;
    Show(crystalFull_.get(), bOpen_ && all);
    Show(crystal_.get(), bOpen_ && !all && crystalMax != 0);
    Show(crystalClose_.get(), !bOpen_ || crystalMax == 0);
}

// A button at (120, 150) sized 80 by 80 gives (160, 190); without a rect the result is the origin.
glm::vec2 MapGrid::GetCenterPosition() const {
    const engine::ui::RectTransform* rect = rect_.get();
    return rect ? rect->AnchoredPosition() + rect->SizeDelta() * 0.5f : glm::vec2(0);
}

// Locked buttons report their taps too, so the listener has to check the level.
void MapGrid::OnGridClick() {
    if (OnClick) OnClick(level_);
}

}  // namespace ballvornel
