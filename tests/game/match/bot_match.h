/*
 * Opens a match with chosen bots and lets a test move, kill and retune them, then step frames
 * until something happens. The accessors ask the running match anew at every call, so they follow
 * bots as they spawn and die. Closing the match also checks that nothing went wrong in the log.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "game/app/settings/controls_settings_service.h"
#include "game/match/nextbots/chase_target.h"
#include "game/match/nextbots/nextbot_chaser.h"
#include "game/match/nextbots/nextbot_fleet.h"
#include "game/match/played_match.h"

namespace Testing {

// A played match, with a hand on its bots.
class BotMatch : public PlayedMatch {
public:
    using Vec3 = Engine::Vec3;
    using ChaseSettings = Orvandel::Games::NextBots::ChaseSettings;
    using NextbotFleet = Orvandel::Games::NextBots::NextbotFleet;

    BotMatch(Orvandel::GameMode mode, const std::vector<int>& botIds, const std::string& scene = "Arena") {
        // Or the player would shoot whatever a test puts in front of him.
        Get<Orvandel::Settings::ControlsSettingsService>().TrySetAutoFire(this, false);
        Open(mode, botIds, scene);
    }
    // A test that provokes an error on purpose fails here too. The body runs before the base class
    // is torn down, so `driver` still exists.
    ~BotMatch() {
        using Engine::Log::Level;
        EXPECT_EQ(driver.GetLog().Count(Level::Exception) + driver.GetLog().Count(Level::Error), 0);
    }

    NextbotFleet& Fleet() { return Get<NextbotFleet>(); }
    int AliveCount() { return static_cast<int>(Fleet().Alive().size()); }
    // The index counts living bots only and must be below AliveCount(). It may mean another bot
    // after one has died.
    Orvandel::EnemyManager& Bot(std::size_t index = 0) { return *Fleet().Alive()[index]; }
    Vec3 BotFeet(std::size_t index = 0) { return Bot(index).GetObject().Position(); }
    Vec3 PlayerFeet() { return Get<Orvandel::Games::NextBots::ChaseTarget>().Feet(); }
    Vantor::HealthManager& PlayerHealth() { return *Player().healthManager; }

    void PlacePlayer(Vec3 feet) {
        // The motor is moved by the body's centre, so the present offset from feet to centre is
        // added. With the centre at height 1.5 and the feet at 0.5, feet wanted at 0 give 1 +
        // 0.05.
        const Vec3 center = Player().GetObject().Position() - PlayerFeet() + feet + Engine::UP * 0.05f;
        Get<Orvandel::Games::Player::PlayerMotor>().Teleport(center, Engine::NO_ROTATION);
    }

    // At speed 0 it stays there. It looks for a path with the next frame.
    void PlaceBot(std::size_t index, Vec3 feet, float speed = 0) { Bot(index).Chaser->ResetForSpawn(feet, speed, 0); }
    void Kill(std::size_t index = 0) { Bot(index).Damage(10000); }

    // Starts from the settings in force, so several calls add up. The copy lives in a member
    // because Configure takes its address.
    void Retune(const std::function<void(ChaseSettings&)>& change) {
        _settings = *Fleet().Settings();
        change(_settings);
        Fleet().Configure(&_settings);
    }

    // False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& isMet, double seconds) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. It can be called twice in a row and should change nothing.
        for (; seconds > 0 && !isMet(); seconds -= driver.FRAME_SECONDS) driver.Step();
        return isMet();
    }

private:
    ChaseSettings _settings;
};

}
