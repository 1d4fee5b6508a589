#pragma once
// A screen of the game, one instance per class. It is shown and hidden as a whole through the UI
// group on its object; hiding it closes the child pages that are open and remembers them, so that
// showing it again reopens exactly those. Elements are small components that hear when their page
// is shown or hidden, wherever they sit.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "games/skyhoop/bases/singleton.h"
#include "games/skyhoop/pages/ipage.h"

namespace skyhoop {

template <class T>
class Page : public Singleton<T>, public IPage {
public:
    class Element : public engine::Component {
    public:
        void OnCreate() override {
            if (T* page = Singleton<T>::i()) page->AddElement(this);
        }
        // The page may be gone already when the scene is torn down.
        void OnDestroy() override {
            if (T* page = Singleton<T>::i()) page->RemoveElement(this);
        }
        virtual void OnPageShown() {}
        virtual void OnPageHidden() {}
    };

    void OnCreate() override {
        Singleton<T>::OnCreate();
        engine::Object& o = this->object();
        self = o.GetComponent<engine::ui::CanvasGroup>();
        if (!self) self = o.template AddComponent<engine::ui::CanvasGroup>();
        uiRect = o.GetComponent<engine::ui::RectTransform>();
        SetGroup(false);
        visible = false;
    }

    void Show() override {
        SetGroup(true);
        visible = true;
        for (Element* e : LiveElements()) e->OnPageShown();
        std::vector<engine::Ref<engine::Component>> reopen;
        reopen.swap(toActivate);
        for (auto& ref : reopen)
            if (IPage* child = dynamic_cast<IPage*>(ref.get())) child->Show();
    }

    void Hide() override {
        SetGroup(false);
        visible = false;
        for (Element* e : LiveElements()) e->OnPageHidden();
        for (auto& ref : childPages) {
            IPage* child = dynamic_cast<IPage*>(ref.get());
            if (!child || !child->IsVisible()) continue;
            if (std::find(toActivate.begin(), toActivate.end(), ref) == toActivate.end())
                toActivate.push_back(ref);
            child->Hide();
        }
    }

    bool IsVisible() const override { return visible; }
    // What a scene dump shows of the page.
    std::string DisplayText() const override { return visible ? "shown" : "hidden"; }

    template <class C>
    void AddChild(C* child) {
        engine::Ref<engine::Component> ref(child);
        if (std::find(childPages.begin(), childPages.end(), ref) == childPages.end())
            childPages.push_back(ref);
    }

    void AddElement(Element* e) {
        engine::Ref<Element> ref(e);
        if (std::find(elements.begin(), elements.end(), ref) == elements.end()) elements.push_back(ref);
    }
    void RemoveElement(Element* e) {
        std::erase_if(elements, [e](const engine::Ref<Element>& r) { return !r || r.get() == e; });
    }

    engine::ui::CanvasGroup* Group() const { return self.get(); }
    engine::ui::RectTransform* Rect() const { return uiRect.get(); }

protected:
    // Opacity, input and touch catching together.
    void SetGroup(bool on) {
        if (!self) return;
        self->SetAlpha(on ? 1.0f : 0.0f);
        self->SetInteractable(on);
        self->SetBlocksRaycasts(on);
    }

    engine::Ref<engine::ui::CanvasGroup> self;
    engine::Ref<engine::ui::RectTransform> uiRect;
    bool visible = false;

private:
    // Elements destroyed without telling the page drop out here.
    std::vector<Element*> LiveElements() {
        std::erase_if(elements, [](const engine::Ref<Element>& r) { return !r; });
        std::vector<Element*> out;
        for (auto& r : elements) out.push_back(r.get());
        return out;
    }

    std::vector<engine::Ref<engine::Component>> childPages;
    std::vector<engine::Ref<Element>> elements;
    std::vector<engine::Ref<engine::Component>> toActivate;
};

}  // namespace skyhoop
