/*
 * Builds on PlayedMatch to give the weapon tests a started match with targets, held weapons and
 * sounds within reach. The constructor turns auto-fire off, opens the match and starts it, so a
 * test begins with the player ready to shoot. Weapon helpers look up the current item on each call
 * and so follow a switch, but a reference kept from an earlier call does not.
 */
#pragma once

#include <gtest/gtest.h>

#include "../match/played_match.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "game/player/input/player_input_source.h"
#include "game/vantor/camera/aim_assist.h"
#include "game/vantor/health/damageable.h"
#include "game/vantor/items/item_manager.h"
#include "game/vantor/items/weapon_stats.h"

namespace Testing {

// Keeps each damage value in order instead of losing health, so a test can check both how often it
// was hit and how hard.
struct Dummy : Engine::Component, Vantor::IDamageable {
    void Damage(int value) override { hits.push_back(value); }
    std::vector<int> hits;
};

// A match without bots, in play. The player looks along z and holds the pistol.
class FiringRange : public PlayedMatch {
public:
    // The values are used as indices into the rig's items, so their order must match the order of
    // the items there.
    enum Slot { PISTOL, RIFLE, SHOTGUN, SNIPER, KNIFE };

    explicit FiringRange(Orvandel::GameMode mode = Orvandel::GameMode::Shoot,
                         Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer)
        : PlayedMatch(platform) {
        // Set before the match opens, so that no shot is fired by itself at a target that a test
        // puts in front of the player.
        Settings().TrySetAutoFire(this, false);
        Open(mode);
        Start();
    }
    // This body runs before the base class is torn down, so the log can still be read. It makes
    // any logged exception fail the test that caused it.
    ~FiringRange() { EXPECT_EQ(driver.GetLog().Count(Engine::Log::Level::Exception), 0); }

    Orvandel::Settings::ControlsSettingsService& Settings() {
        return Get<Orvandel::Settings::ControlsSettingsService>();
    }
    Orvandel::Games::Player::Input::PlayerInputSource& Look() {
        return Get<Orvandel::Games::Player::Input::PlayerInputSource>();
    }
    Vantor::ItemManager& Rig() { return Get<Vantor::ItemManager>(); }
    Engine::Object& Body() { return Player().GetObject(); }
    template <class T>
    T& Held() {
        // There must be an item in hand. In a mode without weapons CurrentItem is null, and a test
        // has to ask Rig instead.
        return Rig().CurrentItem()->Require<T>();
    }
    Vantor::WeaponStats& Stats() { return Held<Vantor::WeaponStats>(); }
    const Vantor::WeaponObject& Weapon() { return *Stats().weaponItem; }

    void Take(Slot slot) {
        Rig().ActivateItem(slot);
        driver.Step();
    }

    void Hold(Engine::Key key, double seconds) {
        // The key is released after the wait without a further frame, so the caller has to step
        // the game before it looks at what the release did.
        driver.SetKey(key, true);
        driver.Wait(seconds);
        driver.SetKey(key, false);
    }

    // `offset` is from the eye to its centre.
    Engine::Object& AddBox(Engine::Vec3 offset, Engine::Vec3 size = Engine::Vec3(1)) {
        Engine::Object& box = GetScene().CreateObject("Box");
        // The offset is added along the world's axes and does not turn with the player. It matches
        // what he sees as long as he still looks along z.
        box.SetPosition(Rig().aimAssist->GetObject().Position() + offset);
        box.Add<Engine::BoxCollider>(size);
        return box;
    }
    Dummy& AddDummy(Engine::Vec3 offset) { return AddBox(offset).Add<Dummy>(); }

    bool Hears(const std::string& folderAndPrefix) {
        auto& assets = driver.GetWorld().Get<Engine::Assets>();
        const std::string prefix = "sounds/" + folderAndPrefix;
        // "player/step" lists the folder "sounds/player" and accepts any clip whose name begins
        // with "sounds/player/step", so variants of one sound count alike. A clip that has
        // finished is no longer heard.
        return std::ranges::any_of(assets.List(prefix.substr(0, prefix.rfind('/')), ".ogg"), [&](const auto& name) {
            return name.starts_with(prefix) &&
                   driver.GetWorld().Get<Engine::AudioSystem>().IsPlaying(assets.GetClip(name));
        });
    }
};

}
