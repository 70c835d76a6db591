/*
 * Tracks one boost's cooldown as elapsed seconds that run up to the cooldown's length. Spending
 * sets them back to zero, ticks add game time, and readiness is derived by comparing the two.
 */
#include "game/player/boost/boost_charge_service.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace Orvandel::Games::Boost {

float BoostChargeService::Charge() const {
    // Without a cooldown there is nothing to divide by, and the charge counts as full.
    return _cooldownSeconds > 0 ? Engine::Clamp01(_elapsedSeconds / _cooldownSeconds) : FULL_CHARGE;
}

bool BoostChargeService::TryEquip(Engine::Sender sender, const Engine::Sprite* icon, float cooldownSeconds) {
    if (_isEquipped) return false;
    _icon = icon;
    _isEquipped = true;
    // A negative cooldown becomes 0, which leaves the boost ready even right after spending.
    _cooldownSeconds = std::max(cooldownSeconds, 0.0f);
    _elapsedSeconds = _cooldownSeconds;
    OnBoostChargeChangedEvent.Raise(sender);
    return true;
}

bool BoostChargeService::TrySpend(Engine::Sender sender) {
    if (!IsReady()) return false;
    _elapsedSeconds = 0;
    OnBoostChargeChangedEvent.Raise(sender);
    return true;
}

void BoostChargeService::Advance(float deltaTime) {
    if (!_isEquipped || deltaTime <= 0 || IsReady()) return;
    _elapsedSeconds = std::min(_elapsedSeconds + deltaTime, _cooldownSeconds);
    // Raised once per refill, since a ready boost returns early above. From 4.9 of 5 seconds, a
    // step of 0.2 stops at 5 and raises it.
    if (IsReady()) OnBoostChargeChangedEvent.Raise(this);
}

void BoostChargeService::Tick() {
    Advance(_clock.DeltaTime());
}

}
