#pragma once
// The level dialog of the map: the level number, the gems collected out of those the level holds (with
// the full-gem icon once all are in), and the play button that starts the level.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ballvornel {

class MapDialog : public engine::Component {
public:
    // Children: "Window/Level", "Window/Crystal/Text", "Window/Crystal/Icon", "Window/Crystal/IconFull".
    void Show(int level, int crystalNum, int crystalMax, std::function<void(int)> onClick);
    // The play button.
    void OnClick();
    void Close();

    int Level() const { return m_Level; }

private:
    // The widgets are looked up on first use: the dialog's children may be added after it.
    void FindWidgets();

    engine::Ref<engine::ui::Text> levelText_, crystalText_;
    engine::Ref<engine::ui::Image> crystalImage_, crystalFullImage_;
    int m_Level = 0;
    std::function<void(int)> m_OnClick;
};

}  // namespace ballvornel
