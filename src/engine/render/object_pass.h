/*
 * Keeps what drawing meshes and quads needs from one frame to the next: the shaders, a sampler,
 * one quad for all pictures, and the uploaded meshes by address. `Load` has to have uploaded a
 * mesh before `WarmUpMeshes` has any effect. `_seen` is scratch space that both draw calls clear
 * and refill, which saves allocating it each frame.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/render/gl_mesh.h"
#include "engine/render/gl_program.h"
#include "engine/render/model.h"
#include "engine/render/texture_store.h"
#include "engine/render/view.h"

namespace Engine {

// Draws what has a Material: the parts of models, and quads.
class ObjectPass {
public:
    ObjectPass(const Assets& assets, TextureStore& textures);

    const GlMesh& Load(const Mesh& mesh);
    void KeepOnly(std::span<const Mesh* const> used);
    GlSampler& PictureSampler() { return _sampler; }

    void WarmUpMeshes();
    void WarmUpQuads();
    void DrawMeshes(const View& view);
    void DrawQuads(const View& view);

private:
    struct Shader {
        Shader(const Assets& assets, std::string_view name, std::string_view variant);
        void Set(const Mat4& pose, const Material& material, Vec3 lightThere) const;

        // Has to stay above the locations: members are initialised in the order they are declared,
        // and each location is asked of `program`.
        GlProgram program;
        int model = program.Uniform("uModel");
        int normalMatrix = program.Uniform("uNormalMatrix");
        int keyDirection = program.Uniform("uKeyDirection");
        int light = program.Uniform("uLight");
        int color = program.Uniform("uColor");
        int glow = program.Uniform("uGlow");
        int blend = program.Uniform("uBlend");
    };
    struct LoadedMesh {
        Handle<const Mesh> source;
        std::optional<GlMesh> buffers;
    };
    struct Seen {
        float distance;
        // The size of `_seen` when the entry was added, so no two entries in a list tie.
        std::size_t serial;
        Mat4 pose;
        Vec3 center;
        // Points into the renderer, so it is meant only for the draw call that listed it.
        const Material* material;
        const Mesh* mesh;

        // At the same distance, the newer is in front.
        bool operator<(const Seen& other) const {
            return distance != other.distance ? distance < other.distance : serial > other.serial;
        }
    };

    void See(const View& view, const Mat4& pose, const Material& material, const Mesh* mesh);

    TextureStore& _textures;
    Shader _solid, _picture, _twoPictures;
    GlSampler _sampler{GlSampler::Wrap::Clamp, GlSampler::Mips::Blended};
    GlMesh _quad{{{2, 0}}, sizeof(Vec2)};
    std::map<const Mesh*, LoadedMesh> _meshes;
    std::vector<Seen> _seen;
};

}
