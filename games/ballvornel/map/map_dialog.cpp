/*
 * Fills and shows the dialog for one level and hands the play tap back to whoever opened it. Show
 * stores the level and callback, sets the widgets and only then activates the object; OnClick
 * later calls that callback with the stored level. Close just hides the object, so level and
 * callback stay until the next Show.
 */
#include "games/ballvornel/map/map_dialog.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/ballvornel/screens/widget_lookup.h"

namespace ballvornel {

void MapDialog::FindWidgets() {
    levelText_ = ChildComponent<engine::ui::Text>(object(), "Window/Level");
    crystalText_ = ChildComponent<engine::ui::Text>(object(), "Window/Crystal/Text");
    crystalImage_ = ChildComponent<engine::ui::Image>(object(), "Window/Crystal/Icon");
    crystalFullImage_ = ChildComponent<engine::ui::Image>(object(), "Window/Crystal/IconFull");
}

void MapDialog::Show(int level, int crystalNum, int crystalMax, std::function<void(int)> onClick) {
    // levelText_ stands for all four widgets; while it is empty, each Show repeats the whole
    // lookup.
    if (!levelText_) FindWidgets();
    m_Level = level;
    m_OnClick = std::move(onClick);
    if (auto* text = levelText_.get()) text->SetText(std::to_string(level));
    // A maximum of 0 hides both icons and blanks the text. Otherwise 2 of 3 shows the plain icon
    // with "2/3", and 3 of 3 the full icon.
    bool counted = crystalMax != 0;
    if (auto* icon = crystalImage_.get()) icon->object().SetActive(counted && crystalNum != crystalMax);
    if (auto* icon = crystalFullImage_.get()) icon->object().SetActive(counted && crystalNum == crystalMax);
    if (auto* text = crystalText_.get())
        text->SetText(counted ? std::to_string(crystalNum) + "/" + std::to_string(crystalMax) : "");
    object().SetActive(true);
}

void MapDialog::OnClick() {
    if (m_OnClick) m_OnClick(m_Level);
}

void MapDialog::Close() {
    object().SetActive(false);
}

}  // namespace ballvornel
