#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/ease.h"

namespace Engine {

struct TweenState;

// Names a running tween; harmless to keep and to use after its end.
class Tween {
public:
    Tween() = default;
    explicit Tween(Handle<TweenState> state) : _state(state) {}

    // Out-quad unless set.
    Tween SetEase(Ease ease) const;

    // Runs on real time, through a pause.
    Tween Unscaled() const;

    // Tweens that end in the same frame complete in the order in which they were made.
    Tween OnComplete(std::function<void()> callback) const;

    // Stops where it is, without completing.
    void Kill() const;

private:
    friend class Sequence;
    Handle<TweenState> _state;
};

// Tweens in a row. Make each tween in the call that adds it; it reads its start value when its turn comes.
class Sequence {
public:
    Sequence& Append(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    // The sequence as a whole, to be made unscaled, given a completion or killed.
    Tween AsTween() const { return _whole; }

private:
    friend class Tweens;
    Sequence(Tweens& tweens, Tween whole) : _tweens(&tweens), _whole(whole) {}
    void Insert(float time, Tween tween);

    Tweens* _tweens;
    Tween _whole;
    float _lastStart = 0;
};

// Every tween is bound to a target and dies with it; deactivating the target does not stop it. A tween reads its
// start value at its first step.
class Tweens : public System {
public:
    explicit Tweens(World& world);
    ~Tweens() override;

    // Calls `apply` with the eased 0..1 every frame, after one call of `begin`.
    Tween Run(const Trackable& target, float seconds, std::function<void(float)> apply,
              std::function<void()> begin = nullptr);

    // Any value that LerpUnclamped takes.
    template <class Value, class Getter, class Setter>
    Tween To(const Trackable& target, Getter get, Setter set, Value to, float seconds) {
        const auto from = std::make_shared<Value>(to);
        const auto apply = [=](float t) { set(t == 1 ? to : LerpUnclamped(*from, to, t)); };
        return Run(target, seconds, apply, [=] { *from = get(); });
    }

    Tween Scale(Object& object, Vec3 to, float seconds);
    Tween MoveLocal(Object& object, Vec3 to, float seconds);

    // Springs out by `punch` and settles back, `vibrato` swings a second; `elasticity` 0..1 scales the swings inward.
    Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

    Tween After(const Trackable& target, float seconds, std::function<void()> callback);
    Sequence MakeSequence(const Trackable& target);

    void Kill(const Trackable& target);
    void Complete(const Trackable& target);

    void OnPhase(FramePhase phase) override;

private:
    friend class Sequence;
    Tween Add(Lifetime target, float seconds);

    const Clock& _clock;
    std::vector<std::unique_ptr<TweenState>> _all;
};

}
