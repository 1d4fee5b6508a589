/*
 * Compiles a vertex and a fragment source, links them into a GL program and looks up uniform
 * locations by name. Build runs Compile for each stage, and Compile puts the text from
 * VersionPrefix in front of the source, so the sources must not carry their own #version line. A
 * failing stage or link is logged with the driver's message and leaves id_ as it was. Building,
 * uniform lookup and destruction of a built program need a current GL context.
 */
#include "engine/render/gl/gl_program.h"

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

// Shaders and programs keep their logs behind calls of the same shape.
template <class GetParameter, class GetLog>
std::string InfoLog(GLuint id, GetParameter getParameter, GetLog getLog) {
    GLint length = 0;
    getParameter(id, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero and is 0 when there is no log. At least one
    // zeroed byte is kept, so the result is then a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
    getLog(id, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum type, const char* name, const char* source) {
    GLuint shader = glCreateShader(type);
    const char* parts[] = {VersionPrefix(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error(std::string("Shader '") + name + (type == GL_VERTEX_SHADER ? "' vertex" : "' fragment") +
                   " stage did not compile: " + InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

const char* VersionPrefix() {
    // Asked per build: a process may hold a desktop and an ES context one after the other.
    return epoxy_is_desktop_gl() ? "#version 330 core\n"
                                 : "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                   "precision highp sampler2D;\n";
}

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

bool Program::Build(const char* name, const char* vertex, const char* fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, name, vertex);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, name, fragment) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is merely flagged for deletion here; GL frees it together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error(std::string("Shader '") + name +
                   "' did not link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog));
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    // Locations belong to one linked program, so those cached from an earlier build must not
    // survive.
    locations_.clear();
    return true;
}

GLint Program::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, name);
    // A name that is not an active uniform gives -1, which is cached too; glUniform calls ignore
    // that location.
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace engine::gl
