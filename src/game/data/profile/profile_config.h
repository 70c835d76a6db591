#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Engine {
struct Sprite;
}

namespace Orvandel {

// Turns an avatar's name, which is its sprite's, into its picture.
class ProfileConfig {
public:
    // One of the avatars must be the default, "Ava".
    explicit ProfileConfig(std::vector<const Engine::Sprite*> avatars) : _avatars(std::move(avatars)) {}

    std::string stringIconAva;
    const Engine::Sprite* iconAva = nullptr;
    Engine::Event<const Engine::Sprite*> ChangeAvaEvent;

    const std::vector<const Engine::Sprite*>& Avatars() const { return _avatars; }

    // Looks up stringIconAva, which becomes the default when it is unknown, and announces the picture.
    void RestartProfileData();

private:
    const Engine::Sprite* Find(const std::string& name) const;

    std::vector<const Engine::Sprite*> _avatars;
};

}
