#pragma once

#include "game/menu/wheel/wheel_rules.h"
#include "game/menu/wheel/wheel_sector.h"

namespace Engine {
class Preferences;
struct WallClock;
}

namespace Orvandel {

// The state of the wheel: its type, the sectors in play, and the wait for the next free spin.
class SpinDataManager final : public Engine::Component {
public:
    const WheelConfig* config = nullptr;
    std::vector<UI_SectroData*> sectorsDatas;
    Engine::Text* nameSpinType = nullptr;
    Engine::Text* priceTextOnButton = nullptr;
    Engine::Object* priceCoin = nullptr;
    Engine::Text* textTimeSpin = nullptr;
    Engine::Image* spin = nullptr;
    Engine::Image* buttonSpin = nullptr;
    Engine::Image* arrow = nullptr;
    Engine::Image* arrowTwo = nullptr;
    SpinPrewPanel* spinPrewPanel = nullptr;

    void Construct(Engine::Preferences& preferences, Engine::WallClock& wallClock);
    void OnCreate() override;
    void OnEnable() override { UpdateRewardsState(); }
    void OnUpdate() override { UpdateRewardsState(); }

    const TypeSpin& CurrentType() const { return config->typesSpins[_currentTypeSpin]; }
    const std::vector<UI_SectroData*>& GetEnebleSectors() const { return _enebleSectorsDatas; }
    // Only the first type is ever free.
    bool IsNextSpinFree() const { return _isFreeSpin && _currentTypeSpin == 0; }
    int GetPriceSpin() const { return IsNextSpinFree() ? 0 : CurrentType().price; }

    // Uses the free spin up.
    void ClaimReward();
    // True selects the previous type, false the next.
    void RefreshSecrtors(bool leftOrRight);

private:
    WheelRules::UtcTime Now() const;
    void UpdateRewardsState();
    void RefreshUI(WheelRules::Ticks remaining);
    void UpdateSectrors();
    void EnableSectors(const TypeSpin& type);
    void UpdateButtonsText();

    Engine::Preferences* _preferences = nullptr;
    const Engine::WallClock* _wallClock = nullptr;
    std::vector<UI_SectroData*> _enebleSectorsDatas;
    std::optional<WheelRules::UtcTime> _lastFreeSpin;
    size_t _currentTypeSpin = 0;
    bool _isFreeSpin = false;
};

}
