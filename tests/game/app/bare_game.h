/*
 * Starts the application in a temporary folder with a menu scene that a test can furnish. The
 * constructor only registers the scene. Boot stores the furnishing callback and then runs frames,
 * during which the scene is built and the callback fills its page.
 */
#pragma once

#include "driver/game_driver.h"
#include "game/app/loading/loading_screen_service.h"
#include "game/app/loading/persistent_menu.h"
#include "game/app/loading/scene_flow_service.h"
#include "game/app/ui/ui_kit.h"
#include "support/temp_folder.h"

namespace Testing {

// The real application, whose menu holds only what a test puts there. It has not yet run a frame.
class BareGame : public TempFolder, public Orvandel::Tools::GameDriver {
public:
    using RuntimePlatform = Engine::RuntimePlatform;

    // The folder is the first base, so its path exists before the driver is constructed from it,
    // and it outlives the driver on destruction.
    explicit BareGame(RuntimePlatform platform = RuntimePlatform::LinuxPlayer)
        : GameDriver(OptionsFor(Path(), platform)) {
        GetWorld().RegisterScene("Menu", {[this](Engine::Scene& scene) { BuildMenu(scene); }});
    }

    // Runs until the overlay has faded from the menu.
    void Boot(std::function<void(Orvandel::Widget)> furnish = nullptr) {
        _furnish = std::move(furnish);
        Wait(1.5);
    }

    Engine::Handle<Engine::Object> menu;
    int menuBuilds = 0;

private:
    static Orvandel::LaunchOptions OptionsFor(const std::string& folder, RuntimePlatform platform) {
        Orvandel::LaunchOptions options;
        options.application.dataFolder = folder;
        options.application.platform = platform;
        return options;
    }

    void BuildMenu(Engine::Scene& scene) {
        ++menuBuilds;
        const Orvandel::Widget root = Orvandel::UiKit::Canvas(scene, "Menu");
        const Orvandel::Widget page = root.Child("MainMenu").Fill();
        menu = &page.GetObject();
        root.Add<Orvandel::UI_MenuCanvas>().MainMenu = menu;
        // This runs on every build of the menu, not just the first, so whatever the callback
        // captures by reference must live as long as menus can be built.
        if (_furnish) _furnish(page);
        root.GetObject().KeepAcrossLoads();
        // Hiding comes last, so the overlay starts to go only when the page is furnished.
        Get<Orvandel::Loading::LoadingScreenService>().Hide(&scene);
    }

    std::function<void(Orvandel::Widget)> _furnish;
};

}
