#include "engine/ui/element_list.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine::ui {
namespace {

struct State {
    std::optional<engine::Rect> clip;
    float alpha = 1;
    bool blocks = true;
    int sortKey = 0;
    VisualScale visual;
};

engine::Rect ScreenBounds(const RectTransform& rt, const State& state, Canvas* root) {
    DrawContext context{root, std::nullopt, 1, 0, state.visual};
    auto corners = context.ToScreen(rt, rt.GetRect());
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& p : corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return engine::Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

class Collector {
public:
    explicit Collector(std::vector<UiElement>& out) : out_(out) {}

    void Visit(Object& object, State state, Canvas* root, bool isRoot) {
        if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
        // One pass over the components: typeid for the final types, casts only for the open ones.
        RectTransform* rt = nullptr;
        Selectable* selectable = nullptr;
        Mask* mask = nullptr;
        size_t firstGraphic = graphics_.size();
        for (auto& owned : object.Components()) {
            Component* c = owned.get();
            if (!c->IsAlive()) continue;
            const std::type_info& type = typeid(*c);
            if (type == typeid(Canvas)) {
                if (isRoot) continue;
                if (!c->Enabled()) {  // a disabled nested canvas hides its subtree
                    graphics_.resize(firstGraphic);
                    return;
                }
                auto* nested = static_cast<Canvas*>(c);
                if (nested->OverrideSorting())
                    state.sortKey = root->SortKey() - root->SortingOrder() + nested->SortingOrder();
                continue;
            }
            if (!c->Enabled()) continue;
            if (type == typeid(RectTransform)) {
                rt = static_cast<RectTransform*>(c);
            } else if (type == typeid(CanvasGroup)) {
                auto* group = static_cast<CanvasGroup*>(c);
                bool reset = group->IgnoreParentGroups();
                state.alpha = reset ? group->Alpha() : state.alpha * group->Alpha();
                state.blocks = reset ? group->BlocksRaycasts() : state.blocks && group->BlocksRaycasts();
            } else if (type == typeid(Mask)) {
                mask = static_cast<Mask*>(c);
            } else if (auto* g = dynamic_cast<Graphic*>(c)) {
                graphics_.push_back(g);
            } else if (auto* s = dynamic_cast<Selectable*>(c); s && !selectable) {
                selectable = s;
            }
        }
        if (selectable && rt) {
            float scale = selectable->DrawScale();
            if (scale != 1.0f)
                state.visual =
                    VisualScale::About(ScreenBounds(*rt, state, root).Center(), scale).After(state.visual);
        }
        bool masking = mask && rt;
        for (size_t i = firstGraphic; i < graphics_.size(); ++i) {
            UiElement e{graphics_[i], root, state.clip,    state.alpha,
                        state.blocks, true, state.sortKey, state.visual};
            if (masking && !mask->ShowMaskGraphic()) e.visible = false;
            out_.push_back(e);
        }
        graphics_.resize(firstGraphic);
        if (masking) {
            engine::Rect bounds = ScreenBounds(*rt, state, root);
            state.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
        }
        for (auto& child : object.Children()) Visit(*child, state, root, false);
    }

private:
    std::vector<UiElement>& out_;
    std::vector<Graphic*> graphics_;  // this object's, while it is visited
};

}  // namespace

std::vector<UiElement> CollectElements(const std::vector<Canvas*>& roots) {
    std::vector<Canvas*> sorted = roots;
    std::stable_sort(sorted.begin(), sorted.end(), [](Canvas* a, Canvas* b) {
        if (a->SortKey() != b->SortKey()) return a->SortKey() < b->SortKey();
        return a->Serial() < b->Serial();
    });
    std::vector<UiElement> out;
    Collector collector(out);
    for (Canvas* root : sorted) {
        State state;
        state.sortKey = root->SortKey();
        collector.Visit(root->object(), state, root, true);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const UiElement& a, const UiElement& b) { return a.sortKey < b.sortKey; });
    return out;
}

}  // namespace engine::ui
