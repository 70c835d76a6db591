/*
 * Finds the asset folder and the user's save folder from paths that SDL supplies.
 */
#include "engine/platform/folders.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace Engine::Folders {
namespace {

std::filesystem::path TakePath(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    // SDL ends its folder paths with a separator, which parent_path strips: "/opt/game/" becomes
    // "/opt/game". A null text gives ".".
    return std::filesystem::path(text ? text : "./").parent_path();
}

}

std::string FindAssets() {
    const std::filesystem::path programFolder = TakePath(SDL_GetBasePath());
    const std::filesystem::path installed = programFolder.parent_path() / "share" / "orvandel" / "assets";
    const std::filesystem::path beside = programFolder / "assets";
    return (!std::filesystem::exists(beside) && std::filesystem::exists(installed) ? installed : beside).string();
}

std::string UserData() {
    return TakePath(SDL_GetPrefPath("", "Orvandel")).string();
}

}
