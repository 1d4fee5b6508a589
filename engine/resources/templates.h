#pragma once
// Templates: factories registered by resource path that build an object tree.

#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

class Template {
public:
    using Factory = std::function<Object*()>;
    Template(std::string path, Factory build) : path_(std::move(path)), build_(std::move(build)) {}
    const std::string& Path() const { return path_; }
    // Builds the tree; hooks are left to the caller's batch.
    Object* Build() const { return build_ ? build_() : nullptr; }

private:
    std::string path_;
    Factory build_;
};

class Templates {
public:
    static const Template& Register(const std::string& path, Template::Factory build);
    // None when no template has that path; callers log their own words.
    static const Template* Find(const std::string& path);
    static void Clear();
};

// Create and enable hooks of the new tree have run when these return.
// With a parent, the template root's own pose is taken as local to the parent.
Object* Instantiate(const Template& original, Object* parent = nullptr);
Object* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                    Object* parent = nullptr);
// Copies a live object: the template that built it builds a fresh one, which then takes the
// model's current name, tag, layer, pose, scale and active flag (a given position and rotation
// win over the model's). A model built from no template is refused with a log line: none.
Object* Instantiate(const Object& model, Object* parent = nullptr);
Object* Instantiate(const Object& model, const glm::vec3& position, const glm::quat& rotation,
                    Object* parent = nullptr);

}  // namespace engine
