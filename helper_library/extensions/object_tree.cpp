/*
 * Re-parents objects, resets their local pose and tears down children. The placing functions set
 * the parent first and the local values after it, because a re-parent that keeps the world pose
 * would rewrite those values.
 */
#include "helper_library/extensions/object_tree.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace helper::Extensions {

void SetParentAndResetPosition(engine::Object* go, engine::Transform* parent) {
    if (!go) return;
    engine::Transform& t = go->transform();
    t.SetParent(parent);
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalPosition(glm::vec3(0.0f));
}

void SetParentAndResetPosition(engine::Object* go, engine::Object* parent) {
    SetParentAndResetPosition(go, parent ? &parent->transform() : nullptr);
}

void DestroyChildren(engine::Object* go) {
    if (!go) return;
    // The children are collected first because destroying one changes the list being walked. Held
    // as Refs, a child that went away together with an earlier one reads as null and is skipped.
    std::vector<engine::Ref<engine::Object>> children;
    for (const auto& child : go->Children()) children.emplace_back(child.get());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (engine::Object* child = it->get()) engine::DestroyImmediate(child);
}

namespace detail {

engine::Object* PlaceContent(engine::Object* go, engine::Object* copy) {
    if (!copy) {
        engine::Log::Error("AddContentElement: the template could not be instantiated");
        return nullptr;
    }
    engine::Transform& t = copy->transform();
    t.SetParent(go ? &go->transform() : nullptr);
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalPosition(glm::vec3(0.0f));
    // The glm constructor takes w first, so this is the identity rotation.
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    return copy;
}

void ReportMissingContent(const std::string& type) {
    engine::Log::Error("AddContentElement: the template has no " + type);
}

}  // namespace detail
}  // namespace helper::Extensions
