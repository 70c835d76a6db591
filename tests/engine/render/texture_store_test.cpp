/*
 * Checks how many of a picture's finest mip levels are left out when it is uploaded and when a
 * sharper copy replaces the thumbnail. The fixture's tests queue pictures, let LoadQueued work,
 * then compare SkippedLevels with the width that OpenGL reports. GetForInterface both returns what
 * is at hand and asks for a finer level, so it has to come before the frames in which a thumbnail
 * grows. The last test feeds quads straight to FinestLevel, which chooses a level from texels per
 * pixel.
 */
#include "engine/render/texture_store.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/platform/window.h"
#include "engine/render/ui_pass.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

// Asks the driver about level 0 of what was uploaded, so a thumbnail gives its own small width and
// not the picture's. It needs a current OpenGL context and leaves the texture bound.
int WidthOf(const GlTexture& texture) {
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

class Thumbnails : public testing::Test {
protected:
    const Texture& Picture(const char* name) { return *world.Get<Assets>().GetSprite(name).texture; }

    void LoadThumbnails(std::initializer_list<const Texture*> pictures) {
        store.QueueThumbnails(std::span(pictures.begin(), pictures.end()));
        store.LoadQueued(SIZE_MAX);
    }

    // Frames go by until the picture has grown to `level`, as a menu's would.
    bool GrowsTo(const Texture& picture, int level) {
        // 500 frames of at least 10 ms allow five seconds or more. The loop also ends on a level
        // finer than `level`, and the comparison after it then returns false.
        for (int frame = 0; frame < 500 && store.SkippedLevels(picture) > level; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            store.LoadQueued(1);
        }
        return store.SkippedLevels(picture) == level;
    }

    World world;
    Window window{world, {.width = 64, .height = 64, .isOffscreen = true}};
    TextureStore store;
};

TEST_F(Thumbnails, AListPictureIsLoadedSmallAndGrowsWhenTheInterfaceShowsItLarge) {
    const Texture& picture = Picture("characters/angler");
    ASSERT_EQ(picture.width, 512);
    LoadThumbnails({&picture});
    EXPECT_EQ(store.SkippedLevels(picture), 1);
    EXPECT_EQ(WidthOf(store.GetForInterface(&picture, 1)), 256);
    store.LoadQueued(SIZE_MAX);
    EXPECT_EQ(store.SkippedLevels(picture), 1) << "shown no larger than the thumbnail";

    // The request for level 0 is what sets the growth off; GrowsTo merely lets frames pass.
    EXPECT_EQ(WidthOf(store.GetForInterface(&picture, 0)), 256) << "drawn small meanwhile";
    ASSERT_TRUE(GrowsTo(picture, 0));
    EXPECT_EQ(WidthOf(store.GetForInterface(&picture, 0)), 512);
    LoadThumbnails({&picture});
    EXPECT_EQ(store.SkippedLevels(picture), 0) << "it does not shrink again";
}

TEST_F(Thumbnails, AWidePictureGrowsOnlyAsFarAsItIsShown) {
    const Texture& background = Picture("containers/garden-fon");
    ASSERT_EQ(background.width, 960);
    LoadThumbnails({&background});
    // 240 is 960 halved twice, so this thumbnail skips two levels, and the request for level 1
    // makes it grow to 480.
    EXPECT_EQ(WidthOf(store.GetForInterface(&background, 1)), 240);
    ASSERT_TRUE(GrowsTo(background, 1));
    EXPECT_EQ(WidthOf(store.GetForInterface(&background, 2)), 480);
    store.GetForInterface(&background, 0);
    ASSERT_TRUE(GrowsTo(background, 0));
    EXPECT_EQ(WidthOf(store.GetForInterface(&background, 0)), 960);
}

TEST_F(Thumbnails, APictureThatCannotBeReadAgainStaysAThumbnail) {
    const Testing::TempFolder folder;
    std::filesystem::copy_file(Picture("characters/angler").path, folder.PathOf("gone.png"));
    Texture picture;
    picture.path = folder.PathOf("gone.png");
    picture.width = picture.height = 512;
    LoadThumbnails({&picture});
    // Removed once the thumbnail has been read, so the requests for level 0 below have no file to
    // grow from.
    std::filesystem::remove(picture.path);
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_EQ(WidthOf(store.GetForInterface(&picture, 0)), 256);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_NO_THROW(store.LoadQueued(1));
    }
}

TEST_F(Thumbnails, TheWorldAndTheQueueOfWholePicturesNeverTakeAThumbnail) {
    const Texture& looks = Picture("characters/cheese");
    const Texture& later = Picture("characters/queen");
    LoadThumbnails({&looks, &later});
    EXPECT_EQ(WidthOf(store.Get(&looks)), 512) << "a bot's face in a match";
    const Texture* whole[] = {&later};
    store.Queue(whole);
    store.LoadQueued(SIZE_MAX);
    EXPECT_EQ(store.SkippedLevels(later), 0);

    // A map's pictures, read ahead while the map loads, come in whole.
    const Texture& ahead = Picture("characters/egg");
    LoadThumbnails({&ahead});
    const Handle<const Texture> aheadHandle[] = {ahead};
    store.ReadAhead(aheadHandle);
    store.LoadQueued(SIZE_MAX);
    EXPECT_EQ(store.SkippedLevels(ahead), 0);

    const Texture& unread = Picture("characters/pigeon");
    const Texture* waiting[] = {&unread};
    store.QueueThumbnails(waiting);
    EXPECT_EQ(WidthOf(store.GetForInterface(&unread, 1)), 256) << "drawn before its turn, still as a thumbnail";
    // -1 marks a picture of which nothing has been loaded.
    EXPECT_EQ(store.SkippedLevels(Picture("icons/close")), -1);
}

TEST(FinestLevel, IsTheLevelThatTheDriverSamplesForTheSizeOnScreen) {
    Texture picture;
    picture.width = picture.height = 512;
    const auto square = [](float pixels, float w) {
        UiQuad quad;
        const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int corner = 0; corner < 4; ++corner) {
            // Multiplied by w beforehand, so that dividing by w gives the same size on screen for
            // both values of w.
            quad[corner].position = Vec3(corners[corner] * pixels * w, w);
            quad[corner].uv = corners[corner];
        }
        return quad;
    };
    // On 300 pixels, 512 texels are 1.71 a pixel, whose binary logarithm 0.77 counts as level 1;
    // on 160 they are 3.2, or 1.68, and still level 1. The switch to a coarser level thus lies
    // past the halfway point.
    const struct {
        float pixels;
        int level;
    } cases[] = {{600, 0}, {512, 0}, {380, 0}, {300, 1}, {256, 1}, {160, 1}, {140, 2}, {128, 2}, {20, 4}};
    for (const auto& c : cases) {
        for (const float w : {1.0f, 2.5f}) {
            const UiQuad quads[] = {square(c.pixels, w)};
            EXPECT_EQ(FinestLevel(quads, &picture, &UiVertex::uv), c.level) << c.pixels << " px";
        }
    }
    // A sprite far into an atlas, drawn one to one, after a small one of the same atlas.
    UiQuad far = square(64, 1);
    // Spans the texels 900 to 964 of 1024 on 64 pixels, which is level 0. The other quad squeezes
    // all 1024 into 8 pixels and alone would allow level 7.
    for (UiVertex& corner : far) corner.uv = (Vec2(900) + corner.uv * 64.0f) / 512.0f * 0.5f;
    const UiQuad atlas[] = {square(8, 1), far};
    picture.width = picture.height = 1024;
    EXPECT_EQ(FinestLevel(atlas, &picture, &UiVertex::uv), 0);
    // A long picture turned a quarter round is as sharp as it was upright.
    picture.height = 256;
    UiQuad turned = square(1, 1);
    const Vec2 upright[] = {{0, 0}, {512, 0}, {512, 128}, {0, 128}};
    for (int corner = 0; corner < 4; ++corner) {
        // 1024 by 256 texels on 512 by 128 pixels are two a pixel along both edges, hence level 1.
        // Pairing screen axes with texture axes would set 1024 texels against 128 pixels.
        turned[corner].position = Vec3(-upright[corner].y, upright[corner].x, 1);
    }
    const UiQuad quarter[] = {turned};
    EXPECT_EQ(FinestLevel(quarter, &picture, &UiVertex::uv), 1);
    picture.width = picture.height = 512;

    const UiQuad both[] = {square(100, 1), square(400, 1)};
    EXPECT_EQ(FinestLevel(both, &picture, &UiVertex::uv), 0) << "the largest of a batch counts";
    // A quad without area needs no level at all, the same answer as for an empty batch.
    const UiQuad flat[] = {square(0, 1)};
    EXPECT_EQ(FinestLevel(flat, &picture, &UiVertex::uv), INT_MAX);
    EXPECT_EQ(FinestLevel({}, &picture, &UiVertex::uv), INT_MAX);
}

}
}
