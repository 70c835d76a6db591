#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "game/player/player_rig.h"
#include "support/temp_folder.h"

namespace Testing {

// The real player with all his services and his touch HUD, on a floor whose top is at height 0. He stands at the
// origin, looks along z, and the gate is open.
class PlayerYard {
public:
    struct Options {
        bool isPhone = false;
        double frameRate = 60;
        bool hasFloor = true;
    };

    PlayerYard() : PlayerYard(Options{}) {}
    explicit PlayerYard(Options options);
    ~PlayerYard();

    template <class T>
    T& Get() {
        return world.ActiveScene().GetContainer().Resolve<T>();
    }

    Engine::BoxCollider& AddBox(Engine::Vec3 center, Engine::Vec3 size, float pitch = 0);
    void PlaceFeet(Engine::Vec3 feet);
    Engine::Vec3 Feet() const;

    // Input arrives with the next frame.
    void Send(Engine::InputEvent event) { world.Get<Engine::Input>().Push(std::move(event)); }
    void Press(Engine::Key key) { Send(Engine::KeyEvent{key, true}); }
    void Release(Engine::Key key) { Send(Engine::KeyEvent{key, false}); }
    void Tap(Engine::Key key);

    void Step() { world.Step(1 / _frameRate); }
    void Wait(double seconds);
    // False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& isMet, double seconds = 5);

private:
    Engine::Log::Recorder _log;
    TempFolder _folder;
    Engine::Application _application;
    double _frameRate;

public:
    Engine::World& world;
    Orvandel::Games::Player::PlayerRig rig;
    int jumps = 0;
};

}
