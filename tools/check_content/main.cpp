// Loads the game's content from a folder of baked assets, so that a mistake in it fails the build.

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "game/data/content/app_config.h"
#include "game/data/game_content.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: check_content BAKED_ASSETS_FOLDER\n");
        return 2;
    }
    try {
        Engine::Assets assets(argv[1]);
        Orvandel::LoadGameContent(assets);
        Orvandel::AppConfig::Read(assets.LoadContent(Orvandel::AppConfig::ASSET_NAME));
        return 0;
    } catch (const Engine::ContentError& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
