/*
 * Counts finished challenges and draws such a count as a coloured bar with a label. SetValue turns
 * its two numbers into a rate, which sets both the colour through SampleColor and the length of
 * the fill. OnCreate has to run first for the stretched design, as it looks up the rectangles that
 * design resizes.
 */
#include "games/skyhoop/screens/progression_bar.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"

namespace skyhoop {
namespace {

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

const std::array<engine::Color, 3> ProgressionBar::colorGradient{
    engine::Color{0.9059f, 0.6118f, 0.1294f, 1},
    engine::Color{0.8902f, 0.9137f, 0.3059f, 1},
    engine::Color{0.4667f, 0.9137f, 0.3098f, 1},
};

ChallengeProgress ChallengeProgress::Now() {
    ChallengeProgress p;
    for (Challenge* c : Challenge::Enumerate()) {
        // Both views count, so with three challenges, one finished in both views and one in a
        // single view, the result is 3 of 6.
        p.done += (c->IsComplete() ? 1 : 0) + (c->IsMirrorComplete() ? 1 : 0);
        p.total += 2;
    }
    return p;
}

void ProgressionBar::OnCreate() {
    uiRect = object().GetComponent<engine::ui::RectTransform>();
    if (fill) fillTransform = fill->object().GetComponent<engine::ui::RectTransform>();
}

engine::Color ProgressionBar::SampleColor(float rate) {
    // Each half of the range blends one pair of colours, hence the doubling: 0.75 lands midway
    // between the second and the third.
    if (rate < 0.5f) return Lerp(colorGradient[0], colorGradient[1], 2 * rate);
    if (rate < 1) return Lerp(colorGradient[1], colorGradient[2], 2 * (rate - 0.5f));
    return kDoneColor;
}

void ProgressionBar::SetValue(int value, int max) {
    // Returning here also keeps a max of 0 out of the division below.
    if (value <= 0 || max <= 0) {
        if (fill) fill->object().SetActive(false);
        if (amount) amount->SetText("0 / " + std::to_string(std::max(0, max)));
        return;
    }
    value = std::min(value, max);
    float rate = static_cast<float>(value) / static_cast<float>(max);
    if (fill) {
        fill->SetColor(SampleColor(rate));
        fill->object().SetActive(true);
        if (isNewDesign) {
            fill->SetFillAmount(rate);
        } else if (uiRect && fillTransform) {
            glm::vec2 size = uiRect->Size();
            float w = size.x, h = size.y, gap = (w - h) / 2;
            glm::vec2 own = fillTransform->SizeDelta();
            // The width runs from h to w while the shift holds the left end of a centred fill in
            // place. With w = 100, h = 20 and rate 0.5, the width is 60 and x is -20, so the left
            // end stays at -50.
            fillTransform->SetSizeDelta({h + rate * (w - h), own.y});
            fillTransform->SetAnchoredPosition({rate * gap - gap, fillTransform->AnchoredPosition().y});
        }
    }
    if (amount) amount->SetText(std::to_string(value) + " / " + std::to_string(max));
}

}  // namespace skyhoop
