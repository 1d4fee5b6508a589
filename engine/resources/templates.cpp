/*
 * Keeps a registry of templates by path and builds live object trees from them. The four
 * Instantiate overloads all lead to Build, which runs the factory and applies parent, model state
 * and explicit pose inside one World batch. Copying a live object goes through its recorded
 * origin: OriginOf finds the template, and ModelState carries the model's present state over to
 * the fresh tree.
 */
#include "engine/resources/templates.h"

#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tree/world.h"

namespace engine {
namespace {
// Templates are held by pointer so that Register can overwrite one in place without its address
// changing.
std::map<std::string, std::unique_ptr<Template>>& Registry() {
    static std::map<std::string, std::unique_ptr<Template>> registry;
    return registry;
}
}  // namespace

const Template& Templates::Register(const std::string& path, Template::Factory build) {
    auto& slot = Registry()[path];
    if (slot)
        *slot = Template(path, std::move(build));  // same address: live objects keep their origin
    else
        slot = std::make_unique<Template>(path, std::move(build));
    return *slot;
}

const Template* Templates::Find(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second.get();
}

// Destroys the templates, so pointers from Find and references from Register must not be used
// afterwards.
void Templates::Clear() {
    Registry().clear();
}

namespace {

// What a copy of a live object takes from it on top of its template's build.
struct ModelState {
    // Held by reference, so the values are read after the factory has run; the model must stay
    // alive until Build returns.
    const Object& model;

    void ApplyTo(Object& copy, bool underParent) const {
        copy.SetName(model.Name());
        copy.SetTag(model.Tag());
        copy.SetLayer(model.Layer());
        const Transform& from = model.transform();
        Transform& to = copy.transform();
        if (underParent) {  // like a template root: the pose is taken as local to the parent
            to.SetLocalPosition(from.LocalPosition());
            to.SetLocalRotation(from.LocalRotation());
            to.SetLocalScale(from.LocalScale());
        } else {
            // Without a parent the copy takes the model's world pose. A model at local x 1 under
            // an unrotated, unscaled parent at x 10 yields a copy at x 11, whereas a copy made
            // under a new parent gets local x 1.
            to.SetPosition(from.Position());
            to.SetRotation(from.Rotation());
            to.SetLocalScale(from.LossyScale());
        }
    }
};

Object* Build(const Template& original, Object* parent, const ModelState* model, const glm::vec3* position,
              const glm::quat* rotation) {
    World& world = World::Current();
    // The batch stays open until the tree is fully set up, so its hooks see the final parent, pose
    // and active flag.
    world.BeginBatch();
    Object* root = nullptr;
    try {
        root = original.Build();
    } catch (const std::exception& e) {
        // The exception stops here so that control still reaches EndBatch; root stays null and the
        // caller gets null.
        Log::Error("Template '" + original.Path() + "' failed to build: " + e.what());
    }
    if (root) {
        root->SetOrigin(&original);
        if (model && !model->model.ActiveSelf()) root->SetActive(false);
        // Parenting comes before any pose is set. False keeps the root's local pose, and the world
        // position and rotation below are then resolved against the new parent.
        if (parent) root->transform().SetParent(&parent->transform(), false);
        if (model) model->ApplyTo(*root, parent != nullptr);
        // Applied after the model's state, so an explicit pose wins over the copied one.
        if (position) root->transform().SetPosition(*position);
        if (rotation) root->transform().SetRotation(*rotation);
    }
    world.EndBatch();
    return root;
}

const Template* OriginOf(const Object& model) {
    if (!model.Origin()) Log::Error("Cannot copy '" + model.Path() + "': it was not built from a template");
    return model.Origin();
}

}  // namespace

Object* Instantiate(const Template& original, Object* parent) {
    return Build(original, parent, nullptr, nullptr, nullptr);
}

Object* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                    Object* parent) {
    return Build(original, parent, nullptr, &position, &rotation);
}

Object* Instantiate(const Object& model, Object* parent) {
    const Template* origin = OriginOf(model);
    ModelState state{model};
    return origin ? Build(*origin, parent, &state, nullptr, nullptr) : nullptr;
}

Object* Instantiate(const Object& model, const glm::vec3& position, const glm::quat& rotation,
                    Object* parent) {
    const Template* origin = OriginOf(model);
    ModelState state{model};
    return origin ? Build(*origin, parent, &state, &position, &rotation) : nullptr;
}

}  // namespace engine
