/*
 * Shows progress through a level as a bar whose right end takes the bar's colour when the level is
 * complete. Setup writes the level numbers, colours the gauge and empties it, and Progress then
 * moves the bar, remembering the last pair of values to skip repeats.
 */
#include "games/ballvornel/screens/progress_gauge.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/ballvornel/data/constant.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/widget_lookup.h"

namespace ballvornel {

void ProgressGauge::OnCreate() {
    leftOctagon_ = ChildComponent<engine::ui::Image>(object(), "LeftOctagon");
    rightOctagon_ = ChildComponent<engine::ui::Image>(object(), "RightOctagon");
    frontBar_ = ChildComponent<engine::ui::Image>(object(), "FrontBar");
    backBar_ = ChildComponent<engine::ui::Image>(object(), "BackBar");
    level_ = ChildComponent<engine::ui::Text>(object(), "Level");
    nextLevel_ = ChildComponent<engine::ui::Text>(object(), "NextLevel");
    if (auto* t = level_.get()) t->SetText("");
    if (auto* t = nextLevel_.get()) t->SetText("");
    // value_ and max_ start at -1, so this first call is not taken for a repeat and does set the
    // empty bar.
    Progress(0, 1);
}

void ProgressGauge::Setup(int level, const std::string& materialType) {
    if (auto* t = level_.get()) t->SetText(std::to_string(level));
    // The last level has no next number: with the map, 249 shows 250 and 250 shows nothing;
    // without it, 998 shows 999 and 999 shows nothing.
    bool hasNext = ABTest::IsMapEnabled() ? level < 250 : level <= 998;
    if (auto* t = nextLevel_.get()) t->SetText(hasNext ? std::to_string(level + 1) : "");
    SetColor(materialType);
    Progress(0, 1);
}

void ProgressGauge::Progress(int val, int max) {
    if (val == value_ && max == max_) return;
    auto* right = rightOctagon_.get();
    auto* front = frontBar_.get();
    auto* back = backBar_.get();
    if (right && front && back) right->SetColor(val < max ? back->GetColor() : front->GetColor());
    // 3 of 12 fills 0.25. A max of 0 gives an empty bar instead of a division by zero.
    if (front) front->SetFillAmount(max != 0 ? static_cast<float>(val) / static_cast<float>(max) : 0.0f);
    value_ = val;
    max_ = max;
}

// The right octagon is not coloured here; Progress picks its colour from one of the bars.
void ProgressGauge::SetColor(const std::string& materialType) {
    engine::Color c = Constant::GetColor(materialType);
    if (auto* front = frontBar_.get()) front->SetColor(c);
    if (auto* left = leftOctagon_.get()) left->SetColor(c);
}

}  // namespace ballvornel
