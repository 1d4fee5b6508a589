#pragma once
// The bar of challenge progress: a fill coloured from orange through yellow-green to green, cyan
// when everything is done, and the count beside it.

#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace skyhoop {

class ProgressionBar : public engine::Component {
public:
    static const std::array<engine::Color, 3> colorGradient;
    static constexpr engine::Color kDoneColor{0, 1, 1, 1};

    // Scene settings.
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::ui::Text> amount;
    bool isNewDesign = false;

    void OnCreate() override;
    void SetValue(int value, int max);
    static engine::Color SampleColor(float rate);

private:
    engine::Ref<engine::ui::RectTransform> uiRect;
    engine::Ref<engine::ui::RectTransform> fillTransform;
};

// Completions over all challenges, each counted once per view.
struct ChallengeProgress {
    int done = 0;
    int total = 0;
    static ChallengeProgress Now();
};

}  // namespace skyhoop
