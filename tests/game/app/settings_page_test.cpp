/*
 * Checks that the graphics and control settings reach the renderer, the screen and the disk. Most
 * tests boot a game with a settings page or controls panel as its menu, click rows by caption or
 * by "#" and widget name, and compare the running state with what was saved. The start-up test
 * leaves the game out and applies stored preferences straight to a renderer.
 */
#include <gtest/gtest.h>

#include "engine/render/graphics_settings.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/bare_game.h"
#include "game/app/settings/controls_panel_layout.h"
#include "game/app/settings/controls_settings_service.h"
#include "game/app/settings/game_graphics_settings.h"
#include "game/app/settings/settings_page_layout.h"
#include "game/data/content/app_config.h"

namespace Orvandel {
namespace {

using Engine::RuntimePlatform;
using Testing::BareGame;

// Opens a second Preferences over the same files, so it shows what has been written and not what
// the game still holds in memory.
Engine::Preferences OnDisk(BareGame& game) {
    return Engine::Preferences(game.Get<Engine::Files>());
}

// The menu must contain the name, since the result of FindChild is used at once.
Engine::Slider& SliderNamed(BareGame& game, const char* name) {
    return game.menu->FindChild(name)->Require<Engine::Slider>();
}

TEST(GraphicsPreferences, StartUpAppliesTheSavedTierOrTheDevicesOwn) {
    // Saved values count from 1, so 1 is Low and 3 is High; 0 and 4 are out of range and fall back
    // to the device's own tier. On Android that tier is Low up to 3072 MB and Medium at 3073,
    // while the desktop player gets High even with 512. The desktop player also keeps vsync on
    // when Low is saved, where Android has it off.
    const struct {
        RuntimePlatform platform;
        int memoryMb;
        std::optional<int> saved;
        std::string_view level;
        int vSync;
    } cases[] = {
        {RuntimePlatform::Android, 3072, {}, "Low", 0},     {RuntimePlatform::Android, 3073, {}, "Medium", 0},
        {RuntimePlatform::LinuxPlayer, 512, {}, "High", 1}, {RuntimePlatform::LinuxEditor, 8192, {}, "Medium", 0},
        {RuntimePlatform::LinuxPlayer, 8192, 1, "Low", 1},  {RuntimePlatform::Android, 2048, 3, "High", 1},
        {RuntimePlatform::Android, 2048, 4, "Low", 0},      {RuntimePlatform::Android, 8192, 0, "Medium", 0},
    };
    for (const auto& c : cases) {
        // The row's index, as the rows have no names.
        SCOPED_TRACE(&c - cases);
        const Testing::TempFolder folder;
        Engine::Files files(folder.Path());
        Engine::Preferences preferences(files);
        if (c.saved) preferences.SetInt("QualitySettings", *c.saved);
        const Engine::Platform platform{.kind = c.platform, .systemMemoryMb = c.memoryMb};
        Engine::GraphicsSettings renderer;

        GameGraphicsSettings(preferences, platform, renderer).ApplyAllSaved();

        EXPECT_EQ(renderer.QualityNames()[renderer.QualityIndex()], c.level);
        EXPECT_EQ(renderer.vSyncCount, c.vSync);
        EXPECT_EQ(renderer.targetFrameRate, 60);
        // Applying a tier must not store it: a player who never chose one keeps following the
        // device's own.
        EXPECT_EQ(preferences.HasKey("QualitySettings"), c.saved.has_value());
    }
}

TEST(SettingsPage, TheRowsReachTheRendererAndOutrankTheTiersOwnValues) {
    BareGame game;
    game.Boot(BuildSettingsPage);
    const auto& renderer = game.Get<Engine::GraphicsSettings>();
    const auto& textures = game.menu->FindChild("TextureQuality")->Parent()->Require<Choice>();

    game.Click("Низкое");
    EXPECT_EQ(renderer.QualityIndex(), 0);
    EXPECT_EQ(renderer.textureMipLimit, 1);
    // With no choice of its own yet, the texture row shows the value that the Low tier brings.
    EXPECT_EQ(textures.Options()[textures.Selected()].caption->GetText(), "Средние");

    // From here the player sets textures, vsync and frame rate by hand, and then changes the tier.
    // High must move the quality index to 2 but leave the three hand-made choices alone. The tier
    // is stored as 3, one more than its index.
    game.Click("Низкие");
    game.Click("#VSync", 0);
    game.Click("30");
    game.Click("Высокое");
    EXPECT_EQ(OnDisk(game).GetInt("QualitySettings"), 3);
    EXPECT_EQ(renderer.QualityIndex(), 2);
    EXPECT_EQ(renderer.textureMipLimit, 2);
    EXPECT_EQ(renderer.vSyncCount, 0);

    // After a restart the values can come only from disk, which shows that the rows were saved as
    // well as applied.
    game.Restart();
    EXPECT_EQ(game.Get<Engine::GraphicsSettings>().textureMipLimit, 2);
    EXPECT_EQ(game.Get<Engine::GraphicsSettings>().targetFrameRate, 30);
}

TEST(SettingsPage, OnlyTheDesktopCanQuitAndOnlyAPhoneHasTheTouchRows) {
    for (const RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::Android}) {
        const bool isPhone = platform == RuntimePlatform::Android;
        BareGame game(platform);
        game.Boot(BuildSettingsPage);
        game.Click("Управление");
        for (const char* row : {"Помощь прицеливания", "Прозрачность кнопок", "Размер кнопок", "Вибрация"}) {
            EXPECT_EQ(game.IsVisible(row), isPhone) << row;
        }
        EXPECT_EQ(game.IsVisible("Выйти из игры"), !isPhone);
        // A phone has no quit button, so the click below would find nothing.
        if (isPhone) continue;
        game.Click("Выйти из игры");
        EXPECT_TRUE(game.Get<Engine::Platform>().isQuitRequested);
    }
}

TEST(SettingsPage, ALinkOpensItsAddressAndOneWithoutAnAddressIsHidden) {
    BareGame game;
    std::string opened;
    // Both the handler and the links are set before Boot, which builds the page. The handler only
    // notes the address, so no browser opens.
    game.Get<Engine::Platform>().OpenUrl = [&](const std::string& url) { opened = url; };
    game.Get<AppConfig>().links = {{"Канал", "https://example.org/news"}, {"Сайт", ""}};
    game.Boot(BuildSettingsPage);
    game.Click("Канал");
    EXPECT_EQ(opened, "https://example.org/news");
    EXPECT_FALSE(game.IsVisible("Сайт"));
}

TEST(ControlsPanel, EachSwitchSavesItsOwnKeyAtOnceAndResetUndoesThemAll) {
    // In each row, option is the choice that is not the default, so 1 - option is the default:
    // InvertY starts at 0, the others at 1. Android is used because the aim assist and haptics
    // rows exist only on a phone.
    const struct {
        const char *row, *key;
        int option;
    } cases[] = {{"#InvertY", "controls.invert_y", 1},     {"#AutoJump", "movement.auto_jump", 0},
                 {"#AutoFire", "controls.auto_fire", 0},   {"#AimMode", "controls.aim_mode", 0},
                 {"#AimAssist", "controls.aim_assist", 0}, {"#CameraMotion", "controls.camera_motion", 0},
                 {"#Haptics", "controls.haptics", 0}};
    BareGame game(RuntimePlatform::Android);
    game.Boot(BuildControlsPanel);
    // While everything is at its default, the reset button cannot be clicked.
    EXPECT_THROW(game.Click("По умолчанию"), Tools::PlayFailure);
    for (const auto& c : cases) {
        game.Click(c.row, c.option);
        // The fallback of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(OnDisk(game).GetInt(c.key, -1), c.option) << c.row;
    }

    game.Click("По умолчанию");
    EXPECT_TRUE(game.Get<Settings::ControlsSettingsService>().IsDefault());
    for (const auto& c : cases) {
        // Reset writes the default under each key instead of removing it, or -1 would come back
        // here.
        EXPECT_EQ(OnDisk(game).GetInt(c.key, -1), 1 - c.option) << c.row;
        // Skips the "#", which belongs to the click syntax and not to the widget's name.
        EXPECT_EQ(game.menu->FindChild(c.row + 1)->Parent()->Require<Choice>().Selected(), 1 - c.option) << c.row;
    }
}

TEST(ControlsPanel, ASliderMovesInStepsAndIsSavedOnPauseAndOnClosing) {
    BareGame game(RuntimePlatform::Android);
    game.Boot(BuildControlsPanel);

    game.Click("#HudOpacity");
    EXPECT_TRUE(game.IsVisible("65 %"));
    // The slider works from 0 to 1, and its 0.5 stands for 65 % opacity. 0.52 snaps back to that
    // same step, so 0.65 is what the pause saves.
    SliderNamed(game, "HudOpacity").SetValue(0.52f);
    EXPECT_NEAR(SliderNamed(game, "HudOpacity").Value(), 0.5f, 1e-4f);
    // Moving the slider writes nothing yet; the pause below does, and so does closing the panel
    // further on.
    EXPECT_FALSE(OnDisk(game).HasKey("controls.hud_opacity"));
    game.Send(Engine::PauseEvent{true});
    EXPECT_FLOAT_EQ(OnDisk(game).GetFloat("controls.hud_opacity"), 0.65f);

    game.Click("#LookSensitivity");
    game.Click("#HudScale");
    game.menu->SetActive(false);
    EXPECT_FLOAT_EQ(OnDisk(game).GetFloat("controls.look_sensitivity"), 1.6f);
    EXPECT_FLOAT_EQ(OnDisk(game).GetFloat("controls.hud_scale"), 1.05f);
}

TEST(ControlsPanel, APanelFollowsAChangeMadeInAnother) {
    BareGame game;
    game.Boot([](Widget page) {
        BuildControlsPanel(page.Child("Upper").Span({0, 0.5f}, {1, 1}));
        BuildControlsPanel(page.Child("Lower").Span({0, 0}, {1, 0.5f}));
    });
    game.Click("#LookSensitivity", 1);
    EXPECT_TRUE(game.IsVisible("160 %"));
    // Finding "160 %" would be true with just one panel updated. Only the absence of the old value
    // shows that both follow.
    EXPECT_FALSE(game.IsVisible("150 %"));
}

}
}
