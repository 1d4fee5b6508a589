#include "engine/resources/templates.h"

#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {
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

void Templates::Clear() {
    Registry().clear();
}

static Object* Build(const Template& original, Object* parent, bool active, const glm::vec3* position,
                     const glm::quat* rotation) {
    Runtime& rt = Runtime::Current();
    rt.BeginBatch();
    Object* root = nullptr;
    try {
        root = original.Build();
    } catch (const std::exception& e) {
        Log::Error("Template '" + original.Path() + "' failed to build: " + e.what());
    }
    if (root) {
        root->SetOrigin(&original);
        if (!active) root->SetActive(false);
        if (parent) root->transform().SetParent(&parent->transform(), false);
        if (position) root->transform().SetPosition(*position);
        if (rotation) root->transform().SetRotation(*rotation);
    }
    rt.EndBatch();
    return root;
}

Object* Instantiate(const Template& original, Object* parent) {
    return Build(original, parent, true, nullptr, nullptr);
}

Object* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                    Object* parent) {
    return Build(original, parent, true, &position, &rotation);
}

Object* Instantiate(const Object& model, Object* parent) {
    if (!model.Origin()) {
        Log::Error("Cannot copy '" + model.Path() + "': it was not built from a template");
        return nullptr;
    }
    return Build(*model.Origin(), parent, model.ActiveSelf(), nullptr, nullptr);
}

Object* Instantiate(const Object& model, const glm::vec3& position, const glm::quat& rotation,
                    Object* parent) {
    if (!model.Origin()) {
        Log::Error("Cannot copy '" + model.Path() + "': it was not built from a template");
        return nullptr;
    }
    return Build(*model.Origin(), parent, model.ActiveSelf(), &position, &rotation);
}

}  // namespace engine
