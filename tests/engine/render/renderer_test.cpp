/*
 * Draws small scenes into an offscreen window and compares single pixels with the colours expected
 * there. A test places objects, calls Draw(), which steps the world, renders and reads the picture
 * back, and then looks up world points through the camera. Other tests count the live OpenGL
 * objects or look for a texture of full width, to check when pictures are loaded and given back.
 * The fixture's world, window, renderer and camera are shared by all of these helpers.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/map_data.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/video_memory.h"
#include "game/app/ui/ui_kit.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using Orvandel::UiKit;

constexpr int WIDTH = 320, HEIGHT = 180;
constexpr Color RED = Color::Hex(0xFF0000), GREEN = Color::Hex(0x00FF00), BLUE = Color::Hex(0x0000FF);
constexpr Color BLACK = Color::Hex(0), WHITE;

// Compares the largest difference of the three channels, in steps of 0 to 255, and ignores alpha.
// Six steps leave room for rounding and filtering.
MATCHER_P(Is, color, fmt::format("is about ({}, {}, {})", color.r * 255, color.g * 255, color.b * 255)) {
    const Vec3 gap = glm::abs(Vec3(arg[0], arg[1], arg[2]) - Vec3(color.r, color.g, color.b) * 255.0f);
    return std::max({gap.x, gap.y, gap.z}) <= 6;
}

class Rendering : public testing::Test {
protected:
    Object& At(Vec3 position) {
        Object& object = world.ActiveScene().CreateObject("Thing");
        object.SetPosition(position);
        return object;
    }

    QuadRenderer& Quad(Vec3 position, Color color = WHITE, const Texture* texture = nullptr) {
        QuadRenderer& quad = At(position).Add<QuadRenderer>();
        // The quad reaches 1 m to each side of its position.
        quad.size = Vec2(2);
        quad.material.color = color;
        quad.material.mainTexture = texture;
        return quad;
    }

    Object& Cube(Vec3 position) { return AddModel(At(position), cube); }

    // Red and green above, blue and white below.
    const Texture& Quarters() {
        constexpr int SIZE = 32;
        const Bitmap::Pixel colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        Bitmap bitmap{SIZE, SIZE, {}};
        for (int at = 0; at < SIZE * SIZE; ++at) {
            // The first term is 0 for the upper 16 rows and 2 for the lower, and the second adds 1
            // in the right half. Pixel 530 is in row 16, column 18, which gives 2 + 1 = 3, white.
            bitmap.pixels.push_back(colors[at / (SIZE * SIZE / 2) * 2 + at % SIZE / (SIZE / 2)]);
        }
        // Only the path and the size are filled in here, so the pixels have to be read from the
        // file when the texture is needed.
        quarters.path = folder.PathOf("quarters.png");
        quarters.width = quarters.height = SIZE;
        EXPECT_TRUE(WritePng(bitmap, quarters.path));
        return quarters;
    }

    void ShowArena() {
        // The fixture keeps a share of the map, so a test can change its atmosphere after the
        // renderer has been given it.
        arena = std::make_shared<MapData>(ReadMap(world.Get<Assets>().PathOf("maps/Arena.map")));
        At({}).Add<MapRenderer>(arena);
        camera->GetObject().SetPosition({0, 1.5f, -10});
    }

    void Draw() {
        // The step comes first, so that the picture shows what the test has just changed.
        world.Step();
        renderer.Draw();
        picture = renderer.ReadPixels();
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
    }

    // Whether some texture is as wide as the whole picture; a thumbnail is narrower.
    static bool IsLoadedWhole(const Texture& picture) {
        // OpenGL has no list of textures, so the names are tried one after another, on the
        // assumption that the driver gives out small numbers.
        for (GLuint id = 1; id < 1000; ++id) {
            GLint width = 0;
            if (!glIsTexture(id)) continue;
            glBindTexture(GL_TEXTURE_2D, id);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            if (width == picture.width) return true;
        }
        return false;
    }

    Bitmap::Pixel Seen(Vec3 point) const {
        // The conversion drops the fraction of the pixel. Rows count from the bottom of the
        // picture.
        const glm::ivec3 pixel = camera->WorldToScreen(point);
        return picture.At(pixel.x, pixel.y);
    }

    Testing::TempFolder folder;
    Texture quarters;
    // Members are built in this order and destroyed in reverse: the window and the renderer refer
    // to the world, and the renderer needs the OpenGL context that comes with the window.
    World world;
    Window window{world, {.width = WIDTH, .height = HEIGHT, .isOffscreen = true}};
    Renderer renderer{world};
    const Model cube =
        world.Get<Models>().Read(ContentNode::Parse("shapes: [{box: [1, 1, 1], color: '#00FF00', emission: 1}]"));
    Handle<Camera> camera = At({}).Add<Camera>();
    std::shared_ptr<MapData> arena;
    Bitmap picture;
};

TEST_F(Rendering, APictureStandsUprightAndReadsTheSameFromBothSides) {
    QuadRenderer& quad = Quad({1, 0.5f, 4}, WHITE, &Quarters());
    // At 180 degrees the camera looks at the back of the quad, where a plain two-sided quad would
    // show red and green swapped.
    for (const float yaw : {0.0f, 180.0f}) {
        quad.GetObject().SetRotation(Euler(0, yaw, 0));
        Draw();
        EXPECT_THAT(Seen({0.5f, 1, 4}), Is(RED));
        EXPECT_THAT(Seen({1.5f, 1, 4}), Is(GREEN));
        EXPECT_THAT(Seen({0.5f, 0, 4}), Is(BLUE));
        EXPECT_THAT(Seen({-0.5f, 0, 4}), Is(BLACK));
    }
}

TEST_F(Rendering, ABlitCutsOutItsRectangleAndTheBlendFadesToIt) {
    RenderTexture topRight("Cut", 16, 16);
    Material& material = Quad({0, 0, 4}, WHITE, &Quarters()).material;
    // Half the size from an offset of one half is the top right quarter of the picture, which is
    // green.
    topRight.Blit(quarters, Vec2(0.5f), Vec2(0.5f));
    material.SetTexture(Material::PropertyId("_SecondTex"), &topRight);
    for (const float blend : {0.0f, 0.25f, 1.0f}) {
        material.SetFloat(Material::PropertyId("_Blend"), blend);
        Draw();
        // The point is in the blue quarter of the main texture, so a blend of 0.25 gives a quarter
        // green and three quarters blue.
        EXPECT_THAT(Seen({-0.5f, -0.5f, 4}), Is(Lerp(BLUE, GREEN, blend)));
    }
    // The blend is still 1, so the quad shows nothing but the released target, which must read as
    // black and not as old contents.
    topRight.Release();
    Draw();
    EXPECT_THAT(Seen({-0.5f, -0.5f, 4}), Is(BLACK));
}

TEST_F(Rendering, TheClearGroundOfAPictureHidesNothingBehindIt) {
    const Texture* angler = world.Get<Assets>().GetSprite("characters/angler").texture;
    Quad({0, 0, 4}, WHITE, angler);
    LineRenderer& line = At({}).Add<LineRenderer>();
    // The line is twice as far away as the quad, so x = 1.9 here appears at 0.95 on the quad, near
    // its corner. If the clear pixels there wrote depth, the line would be missing.
    line.start = {1.9f, -9, 8};
    line.end = {1.9f, 9, 8};
    line.startWidth = line.endWidth = 2;
    line.startColor = line.endColor = RED;
    Draw();
    EXPECT_THAT(Seen({0.95f, 0.95f, 4}), Is(RED));
}

TEST_F(Rendering, ASecondCameraDrawsItsLayerOverAWallThatHidesItFromTheFirst) {
    Quad({0, 0, 2}, RED);
    Cube({0, 0, 5}).SetLayerRecursively(3);
    Cube({3, 0, 4}).SetLayerRecursively(4);
    // The cube on layer 4 is in neither camera's mask, so its place stays black throughout.
    camera->cullingMask = LayerBit(0) | LayerBit(3);
    Draw();
    EXPECT_THAT(Seen({0, 0, 5}), Is(RED));

    Camera& arms = At({}).Add<Camera>();
    arms.depth = 1;
    // The second camera keeps the colours of the first and forgets its depths, so the cube is
    // drawn over the wall although it is farther away.
    arms.clear = CameraClear::DepthOnly;
    arms.cullingMask = LayerBit(3);
    Draw();
    EXPECT_THAT(Seen({0, 0, 5}), Is(GREEN));
    // Beside the cube the wall of the first camera must still be there.
    EXPECT_THAT(Seen({0.8f, 0, 2}), Is(RED));
    EXPECT_THAT(Seen({3, 0, 4}), Is(BLACK));
    EXPECT_EQ(Camera::Main(world), camera.Get());

    // Its centre is beyond the cube's, and its face before it.
    const Model lens = world.Get<Models>().Read(ContentNode::Parse("{isWindow: true, shapes: [{box: [0.3, 0.3, 6]}]}"));
    // The lens runs from z = 3 to 9 around the cube. Its near face covers 0.15 m at 3 m, a slope
    // of 0.05, so it lies over the first point below but not over the second, at 0.4 / 4.5 =
    // 0.089. Through it the wall appears and the cube does not.
    AddModel(At({0, 0, 6}), lens).SetLayerRecursively(3);
    Draw();
    EXPECT_THAT(Seen({0, 0, 5}), Is(RED));
    EXPECT_THAT(Seen({0.4f, 0, 4.5f}), Is(GREEN));
}

TEST_F(Rendering, AMirroredModelShowsItsOutsideAndAnInactiveOneNothing) {
    Object& mirrored = Cube({0, 0, 4});
    // A negative scale reverses the winding of the triangles. If the outer faces were then culled
    // as back faces, the red quad through the middle of the cube would show in place of the green
    // front.
    mirrored.SetLocalScale({-1, 1, 1});
    Quad({0, 0, 4}, RED);
    Draw();
    EXPECT_THAT(Seen({0, 0, 4}), Is(GREEN));
    mirrored.SetActive(false);
    Draw();
    EXPECT_THAT(Seen({0, 0, 4}), Is(RED));
}

TEST_F(Rendering, AMapHidesWhatIsBehindItsWallsAndFogsWhatIsFar) {
    ShowArena();
    Cube({0, 1.5f, 20});
    QuadRenderer& quad = Quad({-3, 1.5f, 0}, RED);
    // Without lighting the quad shows its plain colour, which the fog check below needs as an
    // exact starting point.
    quad.material.lighting = 0;
    arena->atmosphere.fogDensity = 0;
    arena->atmosphere.cloudCover = 0;
    Draw();
    // The first point is the green cube's, so a reddish pixel there means that the wall in front
    // of it was drawn.
    const Bitmap::Pixel brick = Seen({0, 1.5f, 20}), sky = Seen({0, 12, 10});
    EXPECT_GT(brick[0], brick[1] + 20);
    EXPECT_GT(sky[2], sky[0] + 60);
    EXPECT_THAT(Seen({-3, 1.5f, 0}), Is(RED));

    arena->atmosphere.fogColor = {0, 0, 1};
    // Fog leaves exp(-density * distance) of a colour. The quad is 10.44 m from the camera, so
    // this density, about 0.066, leaves exactly half.
    arena->atmosphere.fogDensity = std::log(2.0f) / std::hypot(3.0f, 10.0f);
    Draw();
    EXPECT_THAT(Seen({-3, 1.5f, 0}), Is(Lerp(RED, BLUE, 0.5f)));
    EXPECT_GT(Seen({0, 1.5f, 20})[2], 200);
}

// Each wall is a chunk of its own, and the middle one comes last in the indices.
TEST_F(Rendering, MaterialsThatShareATextureKeepTheirOwnTints) {
    auto map = std::make_shared<MapData>();
    const Vec3 tints[] = {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    for (const Vec3 tint : tints) map->materials.push_back({"textures/brick", tint, MapSurface::Emissive});
    // A single grey texel lights all the walls alike, so the tints are the only difference between
    // them.
    map->lightmap = {1, 1, {{128, 128, 128, 255}}};
    // The walls' indices start at 0, 6 and 12 in the order 0, 2, 1. Sorted by material, the chunks
    // then start at 0, 12 and 6, so neighbours in the list are not neighbours in the index buffer
    // and cannot be drawn as one run.
    for (const int wall : {0, 2, 1}) {
        // The walls stand side by side and are 2 m wide: wall 0 from -3 to -1, wall 1 to 1 and
        // wall 2 to 3.
        const float left = static_cast<float>(wall) * 2 - 3, right = left + 2;
        const auto first = static_cast<std::uint32_t>(map->vertices.size());
        for (const Vec2 corner : {Vec2(left, 0), Vec2(left, 3), Vec2(right, 3), Vec2(right, 0)}) {
            map->vertices.push_back({Vec3(corner, 5), corner, Vec2(0.5f)});
        }
        map->chunks.push_back({static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(map->indices.size()), 6,
                               Vec3(left, 0, 5), Vec3(right, 3, 5)});
        map->indices.insert(map->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    std::ranges::sort(map->chunks, {}, &MapChunk::material);
    At({}).Add<MapRenderer>(map);
    camera->GetObject().SetPosition({0, 1.5f, 0});
    Draw();
    for (const int wall : {0, 1, 2}) {
        SCOPED_TRACE(wall);
        const Bitmap::Pixel seen = Seen({static_cast<float>(wall) * 2 - 2, 1.5f, 5});
        const bool isRed = tints[wall].x > 0;
        EXPECT_GT(seen[isRed ? 0 : 1], 40);
        // A tint of 0 removes a channel completely, so any value here would come from another
        // wall's tint.
        EXPECT_EQ(seen[isRed ? 1 : 0], 0);
    }
}

TEST_F(Rendering, LightAddsToWhatIsBehindItWhileMatterAndShadowsCoverIt) {
    camera->background = BLUE;
    camera->GetObject().SetPosition({0, 1, 0});
    // The first disc adds its light to the background, red on blue making magenta, and the second
    // covers it and stays red.
    const auto emitters = ReadEmitters(ContentNode::Parse(R"(
        - {shape: disc, burst: 1, size: 1, offset: [-1, 0, 0], color: "#FF0000"}
        - {shape: disc, burst: 1, size: 1, offset: [1, 0, 0], color: "#FF0000", isAdditive: false})"));
    At({0, 1, 4}).Add<ParticleSystem>(emitters).playsOnEnable = true;
    // At half opacity the shadow leaves half of the blue, 0x80.
    At({0, 0, 3}).Add<BlobShadow>().opacity = 0.5f;
    Draw();
    EXPECT_THAT(Seen({-1, 1, 4}), Is(Color::Hex(0xFF00FF)));
    EXPECT_THAT(Seen({1, 1, 4}), Is(RED));
    EXPECT_THAT(Seen({0, 0.03f, 3}), Is(Color::Hex(0x000080)));
}

TEST_F(Rendering, EachQualityLevelAndMipLimitChangesThePicture) {
    ShowArena();
    // With time standing still, two pictures can differ through the settings alone.
    world.GetClock().SetTimeScale(0);
    GraphicsSettings& settings = world.Get<GraphicsSettings>();
    std::vector<std::vector<Bitmap::Pixel>> seen;
    for (const auto& [quality, mipLimit] : {std::pair{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}) {
        SCOPED_TRACE(fmt::format("quality {}, mip limit {}", quality, mipLimit));
        // Near enough to the floor to need its largest level.
        camera->GetObject().SetPosition({0, 0.2f, -10});
        settings.SetQualityLevel(quality);
        settings.textureMipLimit = mipLimit;
        Draw();
        // No earlier picture may be the same, which would mean that a level or a limit had no
        // effect.
        EXPECT_EQ(std::ranges::count(seen, picture.pixels), 0);
        EXPECT_GT(picture.At(WIDTH - 1, HEIGHT - 1)[2], 150) << "the sky reaches the far corner";
        seen.push_back(picture.pixels);
    }
}

TEST_F(Rendering, TheInterfaceIsRoundedClippedAndLetteredOverTheWorld) {
    camera->background = BLUE;
    const auto canvas = UiKit::Canvas(world.ActiveScene(), "Canvas");
    // Six canvas units make a pixel here.
    const auto place = [](Orvandel::Widget widget, float x, float y) {
        // 360 units are 60 pixels, so a widget placed at 70 covers the pixels from 70 to 129. The
        // positions checked below follow from this.
        return widget.Size(360).At(Orvandel::Anchor::BOTTOM_LEFT, x * 6, y * 6);
    };
    const auto disc = UiKit::Box(canvas, RED.WithAlpha(0.5f));
    // The rounding cuts off the corners of the box, so pixel (3, 3), 38 pixels from the centre of
    // a disc with a radius of 30, shows the background.
    disc->cornerRadius = Image::ROUND;
    place(disc, 0, 0);
    const auto pie = UiKit::Box(canvas, GREEN);
    // A quarter turn clockwise from the top fills just the upper right part: (115, 45) is green,
    // while (115, 15) and (85, 45) stay blue.
    pie->fill = ImageFill::Clockwise;
    pie->fillAmount = 0.25f;
    place(pie, 70, 0);
    // The box is 500 pixels wide, but its parent clips it to 60. Pixel 199 is the last one inside,
    // and 200 is already outside.
    UiKit::Box(place(canvas.Child("Clip"), 140, 0).Clipped(), GREEN).Size(3000);
    const Sprite sprite{"quarters", &Quarters(), {0, 0, 32, 32}};
    place(UiKit::Picture(canvas, &sprite), 210, 0);
    const auto letter = UiKit::Display(canvas, "Г");
    letter->style.size = 300;
    letter->color = WHITE;
    place(letter, 0, 100);
    Draw();

    const struct {
        int x, y;
        Color color;
    } cases[] = {{30, 30, Lerp(BLUE, RED, 0.5f)},
                 {3, 3, BLUE},
                 {115, 45, GREEN},
                 {115, 15, BLUE},
                 {85, 45, BLUE},
                 {199, 59, GREEN},
                 {200, 30, BLUE},
                 {170, 60, BLUE},
                 {225, 45, RED},
                 {255, 15, WHITE}};
    for (const auto& c : cases) EXPECT_THAT(picture.At(c.x, c.y), Is(c.color)) << c.x << ", " << c.y;

    // Counts the pixels with much red in a row. The letter is white and the background blue, so
    // these are ink.
    const auto inkInRow = [&](int y) {
        int count = 0;
        for (int x = 0; x < 60; ++x) count += picture.At(x, y)[0] > 200;
        return count;
    };
    // Row 118 crosses only the stem of the letter and row 145 its bar, so a letter drawn upside
    // down would fail.
    EXPECT_GT(inkInRow(118), 4);
    EXPECT_GT(inkInRow(145), 2 * inkInRow(118)) << "the bar of the letter is at its top";
}

TEST_F(Rendering, LeavingASceneGivesBackAllThatItTook) {
    // Adds up the names in use for five kinds of OpenGL objects, as each query returns 1 or 0.
    const auto countObjects = [] {
        int count = 0;
        for (GLuint id = 1; id < 1000; ++id) {
            count +=
                glIsTexture(id) + glIsBuffer(id) + glIsVertexArray(id) + glIsFramebuffer(id) + glIsRenderbuffer(id);
        }
        return count;
    };
    // The framebuffers that blits go through come to be at the first one.
    RenderTexture kept("Kept", 8, 8);
    // This first blit and the release after it bring the lasting objects into being before the
    // count is taken, so they are not mistaken for a leak.
    kept.Blit(*world.Get<Assets>().GetSprite("icons/close").texture);
    world.Get<VideoMemory>().Preload(kept);
    Draw();
    world.Get<VideoMemory>().ReleaseUnused();
    Draw();
    const int before = countObjects();
    world.Get<GraphicsSettings>().SetQualityLevel(0);
    {
        RenderTexture icon("Icon", 8, 8);
        icon.Blit(Quarters());
        world.BuildScene("Map", [&](Scene&) {
            // The fixture's camera belonged to the scene that is being replaced, so the handle has
            // to get a new one.
            camera = At({}).Add<Camera>();
            // The quad and the cube are inactive and behind the camera, so what gets loaded for
            // them is loaded ahead of need and not because it was drawn.
            Quad({0, 0, -50}, WHITE, &icon).GetObject().SetActive(false);
            Cube({0, 0, -50}).SetActive(false);
            At({}).Add<KeptPictures>().sprites = {&world.Get<Assets>().GetSprite("characters/angler")};
        });
        // Without a map, one picture a frame is taken in, besides the copies.
        Draw();
        Draw();
        // The first three are the pictures, and the mesh and the small target take three objects
        // each.
        EXPECT_EQ(countObjects(), before + 3 + 3 + 3) << "three pictures, a mesh and the small target, ahead of need";
        ShowArena();
        Draw();
    }
    // The empty scene lets go of the map and all that was placed with it, and after the release
    // the count has to be back at its start.
    world.BuildScene("Empty", [](Scene&) {});
    world.Get<VideoMemory>().ReleaseUnused();
    Draw();
    EXPECT_EQ(countObjects(), before);
}

TEST_F(Rendering, AMenuKeptAcrossScenesGivesItsPicturesBackWhileHidden) {
    const auto countTextures = [] {
        int count = 0;
        for (GLuint id = 1; id < 1000; ++id) count += glIsTexture(id);
        return count;
    };
    // A first frame lets the renderer make its own textures, so the count after it is the base for
    // the others.
    Draw();
    const int bare = countTextures();
    // BuildScene replaces the active scene, whereas an object in the persistent scene lives on.
    Object& menu = world.PersistentScene().CreateObject("Menu");
    menu.Add<KeptPictures>().sprites = {&world.Get<Assets>().GetSprite("characters/angler"),
                                        &world.Get<Assets>().GetSprite("characters/cheese")};
    // A picture that a shown image and two hidden ones share is loaded whole.
    const Texture& shared = *world.Get<Assets>().GetSprite("containers/garden-fon").texture;
    world.BuildScene("Shell", [&](Scene& scene) {
        const auto canvas = UiKit::Canvas(scene, "Canvas");
        UiKit::Picture(canvas, "containers/garden-fon").Size(10);
        for (int hidden = 0; hidden < 2; ++hidden) UiKit::Picture(canvas, "containers/garden-fon").Hidden();
    });
    for (int frame = 0; frame < 4; ++frame) Draw();
    // The menu's two pictures and the shared one make three; the three images that show the shared
    // one do not load it again.
    EXPECT_EQ(countTextures(), bare + 3);
    EXPECT_TRUE(IsLoadedWhole(shared));

    // Hiding the kept scene gives back the menu's two pictures, and the shell's own stays.
    world.Get<VideoMemory>().isKeptSceneHidden = true;
    Draw();
    EXPECT_EQ(countTextures(), bare + 1) << "while a map loads";
    world.Get<VideoMemory>().isKeptSceneHidden = false;
    // The pictures come back over several frames, not all in the first one.
    for (int frame = 0; frame < 3; ++frame) Draw();
    EXPECT_EQ(countTextures(), bare + 3) << "the menu has opened again";
}
TEST_F(Rendering, AMatchLoadsEvenItsHiddenPicturesWhole) {
    const Texture& background = *world.Get<Assets>().GetSprite("containers/garden-fon").texture;
    world.BuildScene("Map", [&](Scene& scene) {
        camera = At({}).Add<Camera>();
        // No visible image uses this picture, so it is the presence of a map that makes it load at
        // full width.
        UiKit::Picture(UiKit::Canvas(scene, "Canvas"), "containers/garden-fon").Hidden();
    });
    ShowArena();
    // A single frame has to be enough here, unlike in the menu above.
    Draw();
    EXPECT_TRUE(IsLoadedWhole(background)) << "a match never reads a picture while it runs";
}

}
}
