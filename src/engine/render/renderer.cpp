#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/platform/allocator.h"
#include "engine/platform/screen.h"
#include "engine/render/ui_pass.h"
#include "engine/render/video_memory.h"
#include "engine/render/world_pass.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

void Sort(std::vector<const Texture*>& textures) {
    std::ranges::sort(textures);
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
}

// All that the objects refer to, shown or not, except for the menu that lies hidden behind a map.
struct UsedAssets {
    UsedAssets(World& world, bool hasMap, bool hidesKept) {
        std::vector<const Texture*> shown, hidden, inWorld;
        for (const Scene* scene : {&world.PersistentScene(), &world.ActiveScene()}) {
            const Search search =
                hidesKept && scene != &world.ActiveScene() ? Search::ActiveOnly : Search::IncludeInactive;
            for (const Image* image : scene->FindAll<Image>(search)) {
                std::vector<const Texture*>& list = image->GetObject().IsActive() ? shown : hidden;
                for (const Sprite* sprite : {image->sprite, image->secondSprite}) {
                    if (sprite) list.push_back(sprite->texture);
                }
            }
            for (const KeptPictures* kept : scene->FindAll<KeptPictures>(search)) {
                // Those of a hidden menu's lists wait until it opens.
                if (search == Search::ActiveOnly) break;
                for (const Sprite* sprite : kept->sprites) {
                    if (sprite) thumbnails.push_back(sprite->texture);
                }
            }
            for (const QuadRenderer* quad : scene->FindAll<QuadRenderer>(search)) {
                inWorld.push_back(quad->material.mainTexture.Get());
                inWorld.push_back(quad->material.secondTexture.Get());
            }
            for (const MeshRenderer* part : scene->FindAll<MeshRenderer>(search)) {
                if (part->mesh) meshes.push_back(part->mesh);
            }
        }
        // The pictures of lists and of hidden screens are loaded small, and the interface grows them when it shows
        // them large; the world has no such care, nor has a match, which must never read a picture while it runs.
        if (hasMap) {
            inWorld.insert(inWorld.end(), hidden.begin(), hidden.end());
            inWorld.insert(inWorld.end(), thumbnails.begin(), thumbnails.end());
            hidden.clear();
            thumbnails.clear();
        }
        for (auto* list : {&shown, &hidden, &inWorld, &thumbnails}) Sort(*list);
        std::ranges::set_difference(hidden, shown, std::back_inserter(thumbnails));
        Sort(thumbnails);
        std::vector<const Texture*> small;
        std::ranges::set_difference(thumbnails, inWorld, std::back_inserter(small));
        thumbnails = std::move(small);
        textures = std::move(inWorld);
        std::ranges::set_difference(shown, thumbnails, std::back_inserter(textures));
    }

    std::vector<const Texture*> All() const {
        std::vector<const Texture*> all = textures;
        all.insert(all.end(), thumbnails.begin(), thumbnails.end());
        return all;
    }

    std::vector<const Texture*> textures;
    // Loaded small until they are shown large.
    std::vector<const Texture*> thumbnails;
    std::vector<const Mesh*> meshes;
};

}

struct Renderer::State {
    explicit State(World& drawn) : world(drawn), worldPass(world, textures), uiPass(world.Get<Assets>(), textures) {}

    void FollowScene();

    World& world;
    TextureStore textures;
    WorldPass worldPass;
    UiPass uiPass;

    // Tells one scene from the next, which may lie at the same address.
    Handle<Object> firstRoot;
    // The scene under a kept menu may have no root to tell it by.
    std::optional<bool> hadMap, hidKept;
};

void Renderer::State::FollowScene() {
    textures.DropDead();
    worldPass.Prepare();

    const auto& roots = world.ActiveScene().Roots();
    VideoMemory& memory = world.Get<VideoMemory>();
    const bool hasMap = !worldPass.MapTextures().empty();
    const bool hidesKept = hasMap || memory.isKeptSceneHidden;
    const bool hasHidingChanged = std::exchange(hidKept, hidesKept) != hidesKept;
    const bool hasMapChanged = std::exchange(hadMap, hasMap) != hasMap;
    const bool hasSceneChanged = hasMapChanged || (!roots.empty() && firstRoot != roots.front().get());
    const bool isNewScene = hasSceneChanged || hasHidingChanged;

    // A map takes the room of the menu's pictures instead of adding to it.
    if (std::exchange(memory.isReleaseDue, false) || (isNewScene && hidesKept)) {
        const UsedAssets used(world, hasMap, hidesKept);
        std::vector<const Texture*> pictures = used.All();
        pictures.insert(pictures.end(), worldPass.MapTextures().begin(), worldPass.MapTextures().end());
        textures.KeepOnly(pictures);
        worldPass.KeepOnly(used.meshes);
        GiveBackFreedMemory();
    }

    // What a new menu shows is read on every core, ahead of what waits in its lists and hidden screens.
    std::size_t shownNow = 1;
    if (isNewScene) {
        firstRoot = roots.empty() ? nullptr : roots.front().get();
        const UsedAssets used(world, hasMap, hidesKept);
        shownNow = std::max<std::size_t>(used.textures.size(), 1);
        textures.Queue(used.textures);
        textures.QueueThumbnails(used.thumbnails);
        for (const Mesh* mesh : used.meshes) worldPass.Load(*mesh);
        if (hasSceneChanged) worldPass.RequestWarmUp();
    }

    textures.ReadAhead(memory.readAhead);
    memory.readAhead.clear();
    if (!memory.wanted.empty()) {
        std::vector<const Texture*> wanted;
        for (const Handle<const Texture>& texture : memory.wanted) wanted.push_back(texture.Get());
        textures.Queue(wanted);
    }
    // A match must never wait for a picture; a menu opens with what it shows and takes in the rest while it fades in.
    textures.LoadQueued(hasMap ? SIZE_MAX : shownNow);

    for (const Handle<const Texture>& texture : memory.wanted) textures.Get(texture.Get());
    memory.wanted.clear();
}

Renderer::Renderer(World& world) {
    // Every colour is premultiplied.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _state = std::make_unique<State>(world);
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    _state->FollowScene();
    UiSystem& ui = _state->world.Get<UiSystem>();
    const DrawList& list = ui.BuildDrawList();
    const glm::ivec2 size = _state->world.Get<Screen>().Size();

    if (!list.CoversScreen() || _state->worldPass.IsWarmUpDue()) _state->worldPass.DrawScreenCameras(size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    _state->uiPass.Draw(list, ui.Atlas());
}

Bitmap Renderer::ReadPixels() const {
    const Screen& screen = _state->world.Get<Screen>();
    Bitmap bitmap{screen.Width(), screen.Height(), {}};
    const auto width = static_cast<std::size_t>(bitmap.width);

    // RGBA is the one format that every context can read.
    std::vector<std::array<std::uint8_t, 4>> rows(width * bitmap.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    bitmap.pixels.reserve(rows.size());
    for (std::size_t row = bitmap.height; row-- > 0;) {
        for (const auto& rgba : std::span(rows).subspan(row * width, width)) {
            bitmap.pixels.push_back({rgba[0], rgba[1], rgba[2]});
        }
    }
    return bitmap;
}

}
