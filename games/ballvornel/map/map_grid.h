#pragma once
// A level button of the older parallax map: open or locked, its gem count, and the marker on the
// reached level. Children: "Level", "Crystal/Text", "BgOpen", "BgClose", "BgLeast", "Crystal/Icon",
// "Crystal/IconFull", "Crystal/IconClose", "Now".

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ballvornel {

class MapGrid : public engine::Component {
public:
    static constexpr engine::Color OPEN_COLOR{1, 1, 1, 1};
    static constexpr engine::Color CLOSE_COLOR{1, 1, 1, 0.5f};
    static constexpr engine::Color BOSS_OPEN_COLOR{0, 0, 0, 1};
    static constexpr engine::Color BOSS_CLOSE_COLOR{0, 0, 0, 0.25f};

    std::function<void(int)> OnClick;

    void Setup(int level, int crystalMax);
    bool IsOpen() const { return bOpen_; }
    int GetCrystalNum() const { return crystalNum_; }
    int GetCrystalMax() const { return crystalMax_; }
    int Level() const { return level_; }
    engine::ui::RectTransform* GetUIRect() const { return rect_.get(); }
    // The anchored position plus half the size.
    glm::vec2 GetCenterPosition() const;
    void OnGridClick();

    void OnCreate() override;

private:
    engine::Ref<engine::ui::Text> levelText_, crystalText_;
    engine::Ref<engine::ui::Image> bgOpen_, bgClose_, bgLeast_, crystal_, crystalFull_, crystalClose_, now_;
    engine::Ref<engine::ui::RectTransform> rect_;
    engine::Ref<engine::Animator> m_NowAnimator;
    int level_ = 0;
    bool bOpen_ = false;
    int crystalNum_ = 0;
    int crystalMax_ = 0;
};

}  // namespace ballvornel
