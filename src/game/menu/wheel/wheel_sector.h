#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/wheel/wheel_config.h"

namespace Orvandel {

// One wedge of the wheel, with its pivot at the hub. It takes presses only inside the wedge, not in the corners of
// its rectangle, which lie over its neighbours.
class UI_SectroData final : public Engine::Component, public Engine::IHitFilter {
public:
    WheelSector prize;
    Engine::Color colorEnable;
    Engine::Color colorDisable;
    Engine::Button* Button = nullptr;
    Engine::Image* Image = nullptr;
    Engine::CanvasGroup* contents = nullptr;
    float angleCenterSector = 0;

    void SetSectorEnabled(bool isEnabled);
    bool IsRaycastLocationValid(Engine::Vec2 screenPosition) const override;
};

// Shows what a tapped sector holds.
class SpinPrewPanel final : public Engine::Component {
public:
    const GameCaseDataConfig* catalog = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Image* iconTwo = nullptr;
    Engine::Image* accent = nullptr;
    Engine::Text* textName = nullptr;
    Engine::Text* rareText = nullptr;
    const Engine::Sprite* goldSprite = nullptr;

    void Refresh(const WheelSector& sector);
};

}
