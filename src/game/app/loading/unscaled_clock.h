#pragma once

#include "engine/core/clock.h"

namespace Orvandel::Loading {

class IUnscaledClock {
public:
    virtual ~IUnscaledClock() = default;

    // Real seconds since start-up, which no pause holds back.
    virtual double Now() const = 0;
};

class UnscaledClock final : public IUnscaledClock {
public:
    explicit UnscaledClock(const Engine::Clock& clock) : _clock(clock) {}

    double Now() const override { return _clock.UnscaledNow(); }

private:
    const Engine::Clock& _clock;
};

}
