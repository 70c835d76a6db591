#pragma once

#include <cstdint>

namespace Engine {

// The game's time. It moves only when the world is stepped, so a run can be repeated.
class Clock {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    static constexpr double MAX_DELTA_TIME = 1.0 / 3;

    // Scaled seconds of this frame; inside a fixed step, the length of that step.
    float DeltaTime() const { return _isInFixedStep ? FIXED_DELTA_TIME : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }

    // Scaled seconds since start-up.
    double Now() const { return _now; }

    // Real seconds since start-up, whatever the time scale.
    double UnscaledNow() const { return _unscaledNow; }
    std::uint64_t Frame() const { return _frame; }

    // 0 freezes scaled time from the next frame on.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    void Advance(double realSeconds);

    // True while this frame still owes a fixed step, which then counts as running.
    bool NextFixedStep();

private:
    double _now = 0;
    double _unscaledNow = 0;
    double _fixedNow = 0;
    std::uint64_t _frame = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    bool _isInFixedStep = false;
};

}
