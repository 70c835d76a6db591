/*
 * Declares a pass that owns one shader program, one mesh and one CPU-side list of vertices, so
 * shadows and effects have no separate buffers. The program and the mesh delete their OpenGL
 * objects when destroyed, so the pass must go while its context is still current.
 */
#pragma once

#include "engine/render/gl_mesh.h"
#include "engine/render/gl_program.h"
#include "engine/render/particle_system.h"
#include "engine/render/view.h"
#include "engine/render/visuals.h"

namespace Engine {

// Draws shadows in one batch, and particles and lines in another, without a texture.
class EffectPass {
public:
    explicit EffectPass(const Assets& assets);

    void WarmUp();
    void DrawShadows(const View& view);
    void DrawEffects(const View& view);

private:
    struct Vertex {
        Vec3 position;
        Vec2 point;
        Vec4 color;
        float shape;
    };

    void AddSprite(Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color, EffectShape shape);
    void AddParticles(const View& view, const ParticleSystem& system, bool isAdditive);
    void AddLine(const View& view, const LineRenderer& line);
    void DrawVertices();

    GlProgram _program;
    GlMesh _mesh;
    std::vector<Vertex> _vertices;
};

}
