#pragma once

#include <functional>
#include <memory>

#include "game/data/catalog/enums.h"

namespace Engine {
class Object;
struct Sprite;
}

namespace Orvandel {

// A boost's numbers, as the content gives them.
struct BoostSettings {
    BoostType boostType = BoostType::blast;
    const Engine::Sprite* iconBoost = nullptr;
    float cooldown = 0;  // seconds
    float jumpForce = 0;
    float jumpHeight = 0;        // the lift's final speed, m/s
    float particleLifetime = 2;  // seconds
};

// What equipping an item lets the player do in a match.
class BoostBase {
public:
    explicit BoostBase(const BoostSettings& settings) : _settings(settings) {}
    virtual ~BoostBase() = default;

    Orvandel::BoostType BoostType() const { return _settings.boostType; }
    const Engine::Sprite* IconBoost() const { return _settings.iconBoost; }
    float Cooldown() const { return _settings.cooldown; }
    const BoostSettings& Settings() const { return _settings; }

    virtual void ApplyBoost(Engine::Object& player) const = 0;
    virtual void RemoveBoost() const = 0;

private:
    BoostSettings _settings;
};

// Boosts act on the player, whom this layer cannot see, so whoever loads the content says how to make them.
using BoostFactory = std::function<std::unique_ptr<BoostBase>(const BoostSettings&)>;

// A boost with its numbers and no effect, for code that reads the content and plays no match.
std::unique_ptr<BoostBase> MakeInertBoost(const BoostSettings& settings);

}
