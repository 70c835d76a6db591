#pragma once

#include "engine/core/event.h"
#include "engine/core/sender.h"
#include "engine/inject/container.h"

namespace Engine {
class Clock;
struct Sprite;
}

namespace Orvandel::Games::Boost {

// The charge of the one boost equipped for the match. It refills on game time.
class BoostChargeService final : public Engine::ITickable {
public:
    static constexpr float FULL_CHARGE = 1;

    explicit BoostChargeService(const Engine::Clock& clock) : _clock(clock) {}

    // On equipping, spending and refilling; never while charging.
    Engine::Event<Engine::Sender> OnBoostChargeChangedEvent;

    bool IsEquipped() const { return _isEquipped; }
    const Engine::Sprite* Icon() const { return _icon; }
    bool IsReady() const { return _isEquipped && _elapsedSeconds >= _cooldownSeconds; }
    // 0..1.
    float Charge() const;

    // The boost starts full. A second one is refused.
    bool TryEquip(Engine::Sender sender, const Engine::Sprite* icon, float cooldownSeconds);
    bool TrySpend(Engine::Sender sender);
    void Advance(float deltaTime);

    void Tick() override;

private:
    const Engine::Clock& _clock;
    float _cooldownSeconds = 0;
    float _elapsedSeconds = 0;
    bool _isEquipped = false;
    const Engine::Sprite* _icon = nullptr;
};

}
