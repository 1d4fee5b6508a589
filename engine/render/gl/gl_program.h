#pragma once
// A linked GLSL program with its uniform locations cached by name.

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine::gl {

// "#version 330 core" or "#version 300 es" plus default precisions, for the current context.
const char* VersionPrefix();

class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Logs the compiler's message and returns false on failure.
    bool Build(const char* name, const char* vertex, const char* fragment);
    bool Ok() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }

    GLint Location(const char* name);
    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, const glm::vec2& v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, const glm::vec3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, const glm::vec4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const Color& c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const glm::mat3& m) {
        glUniformMatrix3fv(Location(name), 1, GL_FALSE, &m[0][0]);
    }
    void Set(const char* name, const glm::mat4& m) {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, &m[0][0]);
    }

private:
    GLuint id_ = 0;
    // Keyed by the address of the name: callers pass string literals.
    std::unordered_map<const char*, GLint> locations_;
};

}  // namespace engine::gl
