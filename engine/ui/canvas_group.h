#pragma once
// Settings shared by a subtree: an alpha that multiplies everything drawn below, whether its
// widgets react, and whether it takes pointer hits at all. Nested groups multiply, unless a group
// ignores the groups above it.

#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // What the enabled groups on this object and above allow.
    static bool AllowsInteraction(const Object& object);
    static bool AllowsRaycasts(const Object& object);
    static float AlphaAt(const Object& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
