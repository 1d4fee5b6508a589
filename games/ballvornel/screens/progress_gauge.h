#pragma once
// The bar between the current and the next level number, filling as the ball passes shapes. Children:
// "LeftOctagon", "RightOctagon", "FrontBar", "BackBar", "Level", "NextLevel".

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ballvornel {

class ProgressGauge : public engine::Component {
public:
    void Setup(int level, const std::string& materialType);
    void Progress(int val, int max);
    void SetColor(const std::string& materialType);

    void OnCreate() override;

private:
    engine::Ref<engine::ui::Image> leftOctagon_, rightOctagon_, frontBar_, backBar_;
    engine::Ref<engine::ui::Text> level_, nextLevel_;
    int value_ = -1;
    int max_ = -1;
};

}  // namespace ballvornel
