#pragma once
// A tab: selecting it turns its label bold blue and underlines it, turns the other tabs of its page
// plain black, and asks the page to show its sub-page. The tabs of one page form a group.

#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace skyhoop {

class ISubpagePage;

class SubpageButton : public engine::Component {
public:
    static constexpr engine::Color kSelectedColor{0, 0.5f, 1, 1};
    static constexpr engine::Color kNormalColor{0, 0, 0, 1};

    // Scene settings; the page is the ISubpagePage component of `parentPage`.
    engine::Ref<engine::Component> parentPage;
    std::string subpageName;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> underline;
    bool isDefault = false;
    engine::Ref<engine::ui::Text> newPinCount;
    engine::Ref<engine::ui::Image> newPin;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Select();
    void Enable();
    void Disable();
    void SetNew(int newSkins);

    // The live tabs of that page.
    static std::vector<SubpageButton*> GroupOf(const ISubpagePage* page);

private:
    // Scene builders set the page after creation, so the group is joined at the latest at the first
    // frame.
    void Join();

    ISubpagePage* iParentPage = nullptr;
    engine::Ref<engine::ui::Button> button;

    static inline std::map<const ISubpagePage*, std::vector<engine::Ref<SubpageButton>>> subpages_;
};

}  // namespace skyhoop
