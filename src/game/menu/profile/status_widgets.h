#pragma once

#include <span>
#include <string>

#include "game/app/ui/ui_kit.h"

namespace Orvandel {

class LvlManager;
class ProfileSystem;

class UI_ProfileNameId final : public Engine::Component {
public:
    Engine::Text* NameText = nullptr;
    Engine::Text* IdText = nullptr;  // may be left out

    void Construct(ProfileSystem& profileSystem) { _profileSystem = &profileSystem; }
    void RefreshUI(const std::string& name, const std::string& id);

    void OnCreate() override;
    void OnEnable() override;

private:
    ProfileSystem* _profileSystem = nullptr;
};

// The player's level, and the way to the next.
class UI_Lvl final : public Engine::Component {
public:
    Engine::Text* LvlText = nullptr;
    Engine::Text* BgLvlText = nullptr;  // may be left out
    Engine::Text* ExperienceText = nullptr;
    Engine::ProgressBar* ExperienceSlider = nullptr;

    void Construct(LvlManager& lvlManager) { _lvlManager = &lvlManager; }
    void RefreshUI(int level, int experience);

    void OnCreate() override;

private:
    LvlManager* _lvlManager = nullptr;
};

// Shows another quote each time that it comes into view.
class UI_Info final : public Engine::Component {
public:
    Engine::Text* text = nullptr;
    std::span<const std::string> quotes;  // never empty

    void OnEnable() override;
};

}
