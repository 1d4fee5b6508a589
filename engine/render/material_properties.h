#pragma once
// Named shader inputs: colours, floats, vectors and textures, such as "_Color" or "_DissolveRate".

#include <map>
#include <memory>
#include <string>
#include <variant>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

class MaterialProperties {
public:
    using Value = std::variant<Color, float, glm::vec4, std::shared_ptr<Texture>>;

    void SetColor(const std::string& name, Color value) { Set(name, value); }
    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetInt(const std::string& name, int value) { Set(name, static_cast<float>(value)); }
    void SetVector(const std::string& name, glm::vec4 value) { Set(name, value); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    // A missing property, or one of another kind, reads the fallback. Colours and vectors read as
    // each other, so "_Color" may be set either way.
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    glm::vec4 GetVector(const std::string& name, glm::vec4 fallback = glm::vec4(0.0f)) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    void Remove(const std::string& name);
    void Clear();
    bool Empty() const { return values_.empty(); }
    const std::map<std::string, Value>& All() const { return values_; }

    // Counts writes, so backends notice changes without comparing values.
    unsigned long long Version() const { return version_; }

private:
    void Set(const std::string& name, Value value);

    std::map<std::string, Value> values_;
    unsigned long long version_ = 0;
};

}  // namespace engine
