/*
 * Flattens the canvas trees into one list in drawing order. Collect sorts the roots and walks each
 * one depth first, parents before children; Visit reads an object's components, emits its graphics
 * with the state gathered so far and passes that state down. A final sort by key runs only when a
 * nested canvas has moved part of a tree out of order.
 */
#include "engine/ui/element_list.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine::ui {
namespace {

// Passed by value down the walk, so what an object changes reaches its subtree but not its
// siblings.
struct State {
    std::optional<engine::Rect> clip;
    float alpha = 1;
    bool blocks = true;
    int sortKey = 0;
    VisualScale visual;
};

// Axis-aligned bounds of the four drawn corners, so a rotated rectangle yields the box around it.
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
    Collector(std::vector<UiElement>& out, std::vector<Graphic*>& graphics)
        : out_(out), graphics_(graphics) {}

    void Visit(Object& object, State state, Canvas* root, bool isRoot) {
        if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
        // One pass over the components, sorted by their concrete types.
        RectTransform* rt = nullptr;
        Selectable* selectable = nullptr;
        Mask* mask = nullptr;
        size_t firstGraphic = graphics_.size();
        for (auto& owned : object.Components()) {
            Component* c = owned.get();
            if (c->Destroyed()) continue;
            if (c->IsExactly<Canvas>()) {
                if (isRoot) continue;
                if (!c->Enabled()) {  // a disabled nested canvas hides its subtree
                    // Graphics listed before the canvas among the components are dropped too.
                    graphics_.resize(firstGraphic);
                    return;
                }
                auto* nested = static_cast<Canvas*>(c);
                // Swaps the root's order for the nested one and keeps the rest of the key: a root
                // key of 1003 with order 3 and a nested order of 10 give 1010.
                if (nested->OverrideSorting())
                    state.sortKey = root->SortKey() - root->SortingOrder() + nested->SortingOrder();
                continue;
            }
            if (!c->Enabled()) continue;
            if (c->IsExactly<RectTransform>()) {
                rt = static_cast<RectTransform*>(c);
            } else if (c->IsExactly<CanvasGroup>()) {
                auto* group = static_cast<CanvasGroup*>(c);
                bool reset = group->IgnoreParentGroups();
                state.alpha = reset ? group->Alpha() : state.alpha * group->Alpha();
                state.blocks = reset ? group->BlocksRaycasts() : state.blocks && group->BlocksRaycasts();
            } else if (c->IsExactly<Mask>()) {
                mask = static_cast<Mask*>(c);
            } else if (auto* g = ComponentCast<Graphic>(c)) {
                graphics_.push_back(g);
            } else if (auto* s = ComponentCast<Selectable>(c); s && !selectable) {
                selectable = s;
            }
        }
        if (selectable && rt) {
            float scale = selectable->DrawScale();
            // The centre is measured with the outer scales already applied, and this scale is then
            // applied after them. About keeps the centre fixed: factor 0.9 about x = 100 gives
            // offset 10, and 100 * 0.9 + 10 = 100.
            if (scale != 1.0f)
                state.visual =
                    VisualScale::About(ScreenBounds(*rt, state, root).Center(), scale).After(state.visual);
        }
        bool masking = mask && rt;
        // Emitted only after all components are read, so a group's alpha or a button's scale
        // affects its own object's graphics whatever the component order.
        for (size_t i = firstGraphic; i < graphics_.size(); ++i) {
            UiElement e{graphics_[i], root, state.clip,    state.alpha,
                        state.blocks, true, state.sortKey, state.visual};
            if (masking && !mask->ShowMaskGraphic()) e.visible = false;
            out_.push_back(e);
        }
        graphics_.resize(firstGraphic);
        if (masking) {
            // Set after this object's graphics were emitted, so a mask clips its descendants but
            // not itself; nested masks intersect.
            engine::Rect bounds = ScreenBounds(*rt, state, root);
            state.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
        }
        for (auto& child : object.Children()) Visit(*child, state, root, false);
    }

private:
    std::vector<UiElement>& out_;
    std::vector<Graphic*>& graphics_;  // this object's, while it is visited
};

}  // namespace

void ElementList::Collect(std::vector<Canvas*>& roots) {
    // Serials are unique, so plain sorts order as stable ones would, without their buffers.
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->SortKey() != b->SortKey()) return a->SortKey() < b->SortKey();
        return a->Serial() < b->Serial();
    });
    elements_.clear();
    Collector collector(elements_, graphics_);
    for (Canvas* root : roots) {
        State state;
        state.sortKey = root->SortKey();
        collector.Visit(root->object(), state, root, true);
    }
    auto bySortKey = [](const UiElement& a, const UiElement& b) { return a.sortKey < b.sortKey; };
    // Only nested canvases that sort themselves break the order.
    if (std::is_sorted(elements_.begin(), elements_.end(), bySortKey)) return;
    order_.clear();
    for (size_t i = 0; i < elements_.size(); ++i) order_.push_back({elements_[i].sortKey, i});
    // Pairs compare by key and then by index, which keeps hierarchy order among equal keys: keys
    // 0, 5, 0 come out as indices 0, 2, 1.
    std::sort(order_.begin(), order_.end());
    sorted_.clear();
    for (const auto& [key, index] : order_) sorted_.push_back(elements_[index]);
    elements_.swap(sorted_);
}

}  // namespace engine::ui
