/*
 * Measures the mean time of covering the screen once with two multiplied textures, as a yardstick
 * for the graphics hardware. MeasureFloor opens an offscreen window, sets up the program and
 * textures once, and then times the same draw again and again. The draws rely on the state bound
 * beforehand.
 */
#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "bench/measures.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "support/temp_folder.h"

namespace Orvandel::Bench {
namespace {

constexpr int FRAMES = 200;
constexpr int TEXTURE_SIZE = 512;

// Makes the corners from the vertex number alone: 0 to 3 give (0,0), (1,0), (0,1) and (1,1), a
// strip that fills the screen.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture, uLightmap;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uTexture, vUv * 4.0) * texture(uLightmap, vUv); })";

void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    // Samplers start at unit 0, so only the lightmap has to be pointed elsewhere.
    glUniform1i(glGetUniformLocation(program, "uLightmap"), 1);
}

void BindNoise(GLenum unit, GLint minFilter) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(TEXTURE_SIZE) * TEXTURE_SIZE);
    std::uint32_t noise = 0;
    // The sum wraps around at 32 bits, and as the step is odd, no two texels are equal.
    for (std::uint32_t& texel : texels) texel = noise += 2654435761u;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TEXTURE_SIZE, TEXTURE_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // Without the smaller levels, a texture with a mipmap filter would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
}

void DrawScreen() {
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Waits until the drawing is done; otherwise the clock would cover little more than issuing
    // the command.
    glFinish();
}

}

// The OpenGL objects go with the window.
double MeasureFloor() {
    const Testing::TempFolder folder;
    Engine::ApplicationOptions options;
    options.dataFolder = folder.Path();
    options.window.isOffscreen = true;
    Engine::Application application(options);
    application.OpenWindow();

    UseProgram();
    BindNoise(GL_TEXTURE0, GL_LINEAR_MIPMAP_NEAREST);
    BindNoise(GL_TEXTURE1, GL_LINEAR);
    GLuint noVertices = 0;
    glGenVertexArrays(1, &noVertices);
    // A core profile refuses to draw without a bound vertex array, even when no attributes are
    // read.
    glBindVertexArray(noVertices);
    const glm::ivec2 size = application.GetWorld().Get<Engine::Screen>().Size();
    glViewport(0, 0, size.x, size.y);
    // The first draw is not timed, and the check after it also catches errors left by the setup.
    DrawScreen();
    if (glGetError() != GL_NO_ERROR) throw Tools::PlayFailure("the yardstick cannot be drawn");

    double total = 0;
    for (int frame = 0; frame < FRAMES; ++frame) total += MillisecondsOf(DrawScreen);
    return total / FRAMES;
}

}
