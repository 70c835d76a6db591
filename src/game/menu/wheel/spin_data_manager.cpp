#include "game/menu/wheel/spin_data_manager.h"

#include <functional>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/preferences.h"

namespace Orvandel {

using namespace Engine;
using WheelRules::Ticks;
using WheelRules::UtcTime;

void SpinDataManager::Construct(Preferences& preferences, WallClock& wallClock) {
    _preferences = &preferences;
    _wallClock = &wallClock;
}

void SpinDataManager::OnCreate() {
    _lastFreeSpin = WheelRules::ParseTime(_preferences->GetString(WheelRules::LAST_FREE_SPIN_KEY));
    UpdateSectrors();
    for (UI_SectroData* sector : sectorsDatas) {
        sector->OnClickSector.Listen(*spinPrewPanel, std::bind_front(&SpinPrewPanel::Refresh, spinPrewPanel));
        sector->OnClickSectorGold.Listen(*spinPrewPanel, std::bind_front(&SpinPrewPanel::RefreshGold, spinPrewPanel));
    }
    sectorsDatas[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(sectorsDatas.size())))]->OnClick();
}

WheelRules::UtcTime SpinDataManager::Now() const {
    return std::chrono::floor<Ticks>(_wallClock->UtcNow());
}

void SpinDataManager::ClaimReward() {
    if (!_isFreeSpin) return;
    _lastFreeSpin = Now();
    _preferences->SetString(WheelRules::LAST_FREE_SPIN_KEY, WheelRules::FormatTime(*_lastFreeSpin));
    _preferences->Save();
    UpdateRewardsState();
}

void SpinDataManager::UpdateRewardsState() {
    using namespace std::chrono;
    const auto coldown = round<Ticks>(duration<double, hours::period>(config->coldownTime));
    const UtcTime now = Now();
    // A spin stored later than the clock, which has been set back since, counts as one made now, so that the wait
    // never exceeds the cool-down. It is stored so, or every start would make the wait whole again.
    if (_lastFreeSpin > now) {
        _lastFreeSpin = now;
        _preferences->SetString(WheelRules::LAST_FREE_SPIN_KEY, WheelRules::FormatTime(now));
        _preferences->Save();
    }
    const Ticks remaining = _lastFreeSpin ? *_lastFreeSpin + coldown - now : Ticks::zero();
    _isFreeSpin = remaining <= Ticks::zero();
    RefreshUI(remaining);
    UpdateButtonsText();
}

void SpinDataManager::RefreshUI(Ticks remaining) {
    if (_isFreeSpin) {
        textTimeSpin->SetText("Бесплатно!");
    } else {
        // The wait is at most the cool-down, so whole hours show it all: a wait of just 24 h reads 24:00:00.
        const std::chrono::hh_mm_ss left(remaining);
        textTimeSpin->Format("Бесплатный прокрут через {:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(),
                             left.seconds().count());
    }
    // Over the price of a dearer type, the word "free" would be a false promise.
    textTimeSpin->color = !_isFreeSpin ? Theme::MUTED : IsNextSpinFree() ? Theme::GOOD : Theme::CLEAR;
}

void SpinDataManager::RefreshSecrtors(bool leftOrRight) {
    const size_t count = config->typesSpins.size();
    _currentTypeSpin = (_currentTypeSpin + (leftOrRight ? count - 1 : 1)) % count;
    UpdateSectrors();
}

void SpinDataManager::UpdateSectrors() {
    const TypeSpin& type = CurrentType();
    EnableSectors(type);
    nameSpinType->SetText(type.name);
    nameSpinType->color = spin->color = type.colorSpin;
    buttonSpin->color = type.colorButton;
    arrow->color = arrowTwo->color = type.colorArrow;
    UpdateButtonsText();
}

void SpinDataManager::EnableSectors(const TypeSpin& type) {
    _enebleSectorsDatas.clear();
    for (UI_SectroData* sector : sectorsDatas) {
        if (type.Enables(sector->prize.typeRare)) {
            sector->EnableSector();
            _enebleSectorsDatas.push_back(sector);
        } else {
            sector->DisableSector();
        }
    }
}

void SpinDataManager::UpdateButtonsText() {
    priceCoin->SetActive(!IsNextSpinFree());
    if (IsNextSpinFree()) return priceTextOnButton->SetText("Крутить бесплатно");
    priceTextOnButton->Format("Крутить за {}", GetPriceSpin());
}

}
