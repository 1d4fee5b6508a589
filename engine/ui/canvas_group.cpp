/*
 * Answers what the groups from an object up allow by folding over them in one shared upward walk.
 * The flags start as true and are ANDed, and alpha starts at 1 and is multiplied, so an object
 * with no enabled group is fully allowed and opaque.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

namespace {
// Visits the enabled groups from the object up, until one ignores the groups above it.
template <class F>
void ForEachGroup(const Object& object, F&& visit) {
    for (const Object* o = &object; o; o = o->Parent())
        for (auto& c : o->Components()) {
            CanvasGroup* g = ComponentCast<CanvasGroup>(c.get());
            if (!g || g->Destroyed() || !g->Enabled()) continue;
            visit(*g);
            // Tested after the visit, so the ignoring group still counts itself: alphas of 0.5
            // here and 0.8 above give 0.5, not 0.4.
            if (g->IgnoreParentGroups()) return;
        }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Object& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.BlocksRaycasts(); });
    return allowed;
}

float CanvasGroup::AlphaAt(const Object& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

}  // namespace engine::ui
