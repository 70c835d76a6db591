/*
 * Resolves the chosen avatar name to a sprite by searching the list, replaces an unknown name with
 * the default, and passes the result to listeners.
 */
#include "game/data/profile/profile_config.h"

#include <algorithm>

#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "game/data/profile/profile_system.h"

namespace Orvandel {

void ProfileConfig::RestartProfileData() {
    if (!Find(stringIconAva)) {
        Engine::Log::Error("Key '{}' was not found in the dictionary. Please check the sprite name.", stringIconAva);
        stringIconAva = ProfileSystem::DefaultAvaName;
    }
    // Searched again because the name may just have become the default.
    iconAva = Find(stringIconAva);
    ChangeAvaEvent.Raise(iconAva);
}

const Engine::Sprite* ProfileConfig::Find(const std::string& name) const {
    const auto found = std::ranges::find(_avatars, name, &Engine::Sprite::name);
    return found == _avatars.end() ? nullptr : *found;
}

}
