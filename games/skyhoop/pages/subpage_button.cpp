/*
 * Keeps the tabs of a page in step through a static map from page to tabs. A tab joins its page's
 * group once, as soon as the page can be resolved, and Select then disables the others before
 * enabling itself, which also switches the sub-page.
 */
#include "games/skyhoop/pages/subpage_button.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/skyhoop/pages/ipage.h"
#include "games/skyhoop/pages/shown.h"

namespace skyhoop {

void SubpageButton::OnCreate() {
    button = object().GetComponent<engine::ui::Button>();
    if (button)
        button->Clicked().AddListener(*this, [self = engine::Ref<SubpageButton>(this)] {
            if (self) self->Select();
        });
    Join();
}

void SubpageButton::Join() {
    // Once iParentPage is set later calls return here, so a tab is listed only once; a failed cast
    // leaves it null and the next call tries again.
    if (iParentPage || !parentPage) return;
    iParentPage = dynamic_cast<ISubpagePage*>(parentPage.get());
    if (!iParentPage) return;
    subpages_[iParentPage].push_back(engine::Ref<SubpageButton>(this));
}

void SubpageButton::OnStart() {
    Join();
    if (isDefault) Select();
}

// A destroyed tab leaves its group, and a group left empty goes with it.
void SubpageButton::OnDestroy() {
    if (!iParentPage) return;
    auto it = subpages_.find(iParentPage);
    if (it == subpages_.end()) return;
    std::erase_if(it->second, [this](const engine::Ref<SubpageButton>& r) { return !r || r.get() == this; });
    if (it->second.empty()) subpages_.erase(it);
}

std::vector<SubpageButton*> SubpageButton::GroupOf(const ISubpagePage* page) {
    std::vector<SubpageButton*> out;
    auto it = subpages_.find(page);
    if (it == subpages_.end()) return out;
    for (auto& r : it->second)
        if (r) out.push_back(r.get());
    return out;
}

void SubpageButton::Select() {
    Join();
    // GroupOf returns a separate list, empty for a tab without a page, which then only enables
    // itself.
    for (SubpageButton* tab : GroupOf(iParentPage))
        if (tab != this) tab->Disable();
    Enable();
    if (newPin) {
        Shown(newPin.get(), false);
        Shown(newPinCount.get(), false);
    }
}

void SubpageButton::Enable() {
    if (text) {
        text->SetFontStyle(engine::ui::FontStyle::Bold);
        text->SetColor(kSelectedColor);
    }
    Shown(underline.get(), true);
    if (iParentPage) iParentPage->ShowSubpage(subpageName);
}

void SubpageButton::Disable() {
    if (text) {
        text->SetFontStyle(engine::ui::FontStyle::Normal);
        text->SetColor(kNormalColor);
    }
    Shown(underline.get(), false);
}

void SubpageButton::SetNew(int newSkins) {
    // An underlined tab is the selected one, so it gets no pin. On another tab, 3 shows the pin
    // with "3" and 0 hides both.
    if (!newPin || (underline && underline->object().ActiveSelf())) return;
    bool on = newSkins != 0;
    Shown(newPin.get(), on);
    Shown(newPinCount.get(), on);
    if (on && newPinCount) newPinCount->SetText(std::to_string(newSkins));
}

}  // namespace skyhoop
