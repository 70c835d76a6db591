/*
 * Builds a linked program from a vertex and a fragment shader and gives access to its uniforms.
 * The text of each stage is put together from a version line, an optional define and the file with
 * its includes expanded, then compiled and attached. Linking follows, and the View block is tied
 * to its fixed binding point. A failure to compile or link ends in an exception that carries the
 * driver's log.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

constexpr GLsizei LOG_SIZE = 2048;

std::string ReadSource(const Assets& assets, std::string_view file) {
    constexpr std::string_view INCLUDE = "#include \"";
    std::string source = assets.ReadFile(fmt::format("shaders/{}", file));
    for (std::size_t at = source.find(INCLUDE); at != std::string::npos; at = source.find(INCLUDE, at)) {
        const std::size_t name = at + INCLUDE.size(), end = source.find('"', name);
        // The recursion has already expanded the inserted text, and the search goes on from where
        // it was put in.
        source.replace(at, end + 1 - at, ReadSource(assets, source.substr(name, end - name)));
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const Assets& assets, const std::string& file, std::string_view variant) {
    // GLSL accepts a version directive only ahead of everything else, and ES fragment shaders have
    // no default precision for floats.
    std::string source = epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
    if (!variant.empty()) source += fmt::format("#define {}\n", variant);
    source += ReadSource(assets, file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It goes when the program does.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    char log[LOG_SIZE] = {};
    glGetShaderInfoLog(shader, LOG_SIZE, nullptr, log);
    throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, log));
}

}

GlProgram::GlProgram(const Assets& assets, std::string_view name, std::string_view variant) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, assets, fmt::format("{}.vert", name), variant);
    Attach(_id, GL_FRAGMENT_SHADER, assets, fmt::format("{}.frag", name), variant);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[LOG_SIZE] = {};
        glGetProgramInfoLog(_id, LOG_SIZE, nullptr, log);
        throw std::runtime_error(fmt::format("the shaders {} do not link: {}", name, log));
    }
    const GLuint view = glGetUniformBlockIndex(_id, "View");
    // A program that does not use the block has no index for it, and binding an invalid index
    // would raise an OpenGL error.
    if (view != GL_INVALID_INDEX) glUniformBlockBinding(_id, view, VIEW_BINDING);
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_id, name);
}

void GlProgram::SetSampler(const char* name, int unit) const {
    // glUniform1i writes to the program in use, so this one must be made current first.
    Use();
    glUniform1i(Uniform(name), unit);
}

}
