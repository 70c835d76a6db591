#pragma once

#include "engine/render/gl_mesh.h"
#include "engine/render/gl_program.h"
#include "engine/render/particle_system.h"
#include "engine/render/view.h"
#include "engine/render/visuals.h"

namespace Engine {

// Draws shadows, particles and lines, all in one batch and without a texture.
class EffectPass {
public:
    explicit EffectPass(const Assets& assets);

    void WarmUp();
    void Draw(const View& view);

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

    GlProgram _program;
    GlMesh _mesh;
    std::vector<Vertex> _vertices;
};

}
