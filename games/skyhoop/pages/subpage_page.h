#pragma once
// A page with sub-pages, each a UI group named after its sub-page; a tab shows one and hides the rest.

#include <string>
#include <vector>

#include "games/skyhoop/pages/page.h"

namespace skyhoop {

template <class T>
class SubpagePage : public Page<T>, public ISubpagePage {
public:
    // Scene settings.
    std::vector<engine::Ref<engine::ui::CanvasGroup>> subpages;

    void ShowSubpage(const std::string& subpage) override {
        for (auto& ref : subpages) {
            engine::ui::CanvasGroup* group = ref.get();
            if (!group) continue;
            bool on = group->object().Name() == subpage;
            group->SetAlpha(on ? 1.0f : 0.0f);
            group->SetInteractable(on);
            group->SetBlocksRaycasts(on);
        }
    }
};

}  // namespace skyhoop
