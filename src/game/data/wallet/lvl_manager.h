#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"

namespace Orvandel {

// The player's total experience, and the level that follows from it.
class LvlManager {
public:
    static constexpr int MaxExperience = 300;  // of one level

    // The manager itself, the level and the total experience; once per gain, however many levels it crosses.
    Engine::Event<Engine::Sender, int, int> LvlChange;

    void AddExperience(int amount);
    int GetExperience() const { return _experience; }
    // The experience gained within the current level.
    int GetExperienceDo300() const { return _experience % MaxExperience; }
    int GetLvl() const { return _experience / MaxExperience; }
    void Reset() { _experience = 0; }

private:
    int _experience = 0;
};

}
