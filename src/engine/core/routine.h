#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

// What a routine can `co_await`, besides another Routine (which starts at once, and whose exception comes back out
// of the `co_await`).
struct NextFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};

// Work that spans frames. It does nothing until it is stepped, usually by Component::StartRoutine. A routine takes
// its arguments by value, and must not be a lambda with captures: both would be gone by the next frame.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // Runs up to the next wait, if the last one is over. False once the routine has ended; throws what it threw.
    bool Step(float deltaTime = 0, float unscaledDeltaTime = 0);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

class Routine::promise_type {
public:
    struct InnerEnd : std::suspend_always {
        void await_resume() const {
            if (*failure) std::rethrow_exception(std::exchange(*failure, nullptr));
        }
        std::exception_ptr* failure;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return {}; }
    std::suspend_always await_transform(Seconds wait) { return Wait(wait.seconds, false); }
    std::suspend_always await_transform(RealSeconds wait) { return Wait(wait.seconds, true); }
    InnerEnd await_transform(Routine&& inner) {
        _inner = std::move(inner);
        _hasInner = true;
        return {{}, &_failure};
    }

private:
    friend class Routine;

    std::suspend_always Wait(float seconds, bool isRealTime) {
        _secondsLeft = seconds;
        _isRealTime = isRealTime;
        return {};
    }

    Routine _inner;
    std::exception_ptr _failure;
    double _secondsLeft = 0;
    bool _isRealTime = false;
    bool _hasInner = false;
};

}
