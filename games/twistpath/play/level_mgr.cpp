/*
 * Keeps the level, score and best score, and writes them to the screens. OnCreate reads the stored
 * level and best score, Init resets the progress within a level, and OnUpdate refreshes the dots
 * and scores each frame. Text goes through Show, which shrinks it to fit its box.
 */
#include "games/twistpath/play/level_mgr.h"

#include <algorithm>
#include <string>

#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/twistpath/rules/scoring.h"
#include "games/twistpath/rules/stored_records.h"

namespace twistpath {

void LevelMgr::Show(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    engine::ui::Text* t = text.get();
    if (!t) return;
    // The size seen on the first call is kept as the designed one, so later shrinking does not
    // become the new starting point.
    const int designed = designedSizes_.try_emplace(t, t->FontSize()).first->second;
    // Skips the measuring for unchanged text, unless something has enlarged the font since.
    if (t->GetText() == value && t->FontSize() <= designed) return;
    t->SetText(value);
    // The width has to be measured at the designed size for the ratio below to hold: size 100,
    // width 400 and a box of 300 give 75.
    t->SetFontSize(designed);
    const float box = t->GetRectTransform().Size().x;
    const float wide = t->PreferredWidth();
    if (box > 0 && wide > box) t->SetFontSize(std::max(1, static_cast<int>(designed * box / wide)));
}

void LevelMgr::OnCreate() {
    level_ = StoredRecords::ReadLevel(engine::Prefs::GetInt(StoredRecords::kLevel, 1));
    score_ = 0;
    bestScore_ = engine::Prefs::GetInt(StoredRecords::kBestScore, 0);
    Show(wiring_.startMenuScoreOutput, "0");
    Show(wiring_.gameMenuScoreOutput, "0");
    Show(wiring_.finishMenuScoreOutput, "0");
    Show(wiring_.finishMenuBestScoreOutput, "best: " + std::to_string(bestScore_));
}

void LevelMgr::Init() {
    Show(wiring_.levelOutput, "Level " + std::to_string(level_));
    progress_ = 0;
}

void LevelMgr::IncLevel() {
    level_ = StoredRecords::NextLevel(level_);
    // Stored at once, so the next OnCreate starts from the new level.
    engine::Prefs::SetInt(StoredRecords::kLevel, level_);
}

void LevelMgr::OnUpdate() {
    const auto& dots = wiring_.subLevelProgressPoints;
    for (size_t i = 0; i < dots.size(); ++i) {
        if (engine::ui::Image* dot = dots[i].get())
            dot->SetColor(
                engine::Color::FromBytes(60, 60, 60).WithAlpha(static_cast<int>(i) == progress_ ? 1 : 0.6f));
    }
    if (score_ > bestScore_) {
        bestScore_ = score_;
        engine::Prefs::SetInt(StoredRecords::kBestScore, Scoring::Stored(bestScore_));
        Show(wiring_.finishMenuBestScoreOutput, "New Best!");
    }
    const std::string score = std::to_string(score_);
    Show(wiring_.startMenuScoreOutput, score);
    Show(wiring_.gameMenuScoreOutput, score);
    Show(wiring_.finishMenuScoreOutput, score);
}

}  // namespace twistpath
