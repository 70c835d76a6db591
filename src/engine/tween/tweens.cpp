/*
 * Advances tweens once per Animation phase and removes the finished ones. OnPhase adds the frame's
 * time to each tween that stands alone and calls Seek, which runs begin, apply, the parts and the
 * completion in that order. A sequence is itself a tween whose parts are moved by its own Seek.
 * States are owned by Tweens and removed only at the end of OnPhase, so a callback may kill or add
 * tweens while the loops run.
 */
#include "engine/tween/tweens.h"

#include "engine/core/log.h"

namespace Engine {

struct TweenState : Trackable {
    bool IsLive() const { return !isOver && target.IsAlive(); }

    // Ends the parts too: OnPhase never moves a part by itself, so one left behind would linger
    // until its target died.
    void Kill() {
        isOver = true;
        for (const auto& part : parts) {
            if (part) part->Kill();
        }
    }

    // `time` counts from when the tween was made, its delay included.
    void Seek(double time) {
        if (!IsLive() || time < delay) return;
        const double running = time - delay;
        // Frame times summed in floats fall a hair short of a round duration, which would cost a whole frame.
        const bool isAtEnd = running >= duration - 1e-6;

        // Cleared before the call, so it runs once even if it throws.
        if (begin) std::exchange(begin, nullptr)();
        // The end gives exactly 1 whatever the ease. A duration of zero is at its end at once, so
        // the division never sees it.
        if (apply) apply(isAtEnd ? 1 : Evaluate(ease, static_cast<float>(running / duration)));
        // Size and isOver are checked anew on each pass, since a part's callback may kill this
        // tween. At the end the parts are sent to infinity, so a long frame still completes those
        // it skipped.
        for (std::size_t index = 0; index < parts.size() && !isOver; ++index) {
            if (parts[index]) parts[index]->Seek(isAtEnd ? HUGE_VAL : running);
        }
        // Set before the callback, so a completion that seeks this tween again does not repeat
        // itself. A tween killed during this step is already over and does not complete.
        if (!isAtEnd || std::exchange(isOver, true)) return;
        if (onComplete) onComplete();
    }

    Lifetime target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::vector<Handle<TweenState>> parts;
    double elapsed = 0;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    bool isUnscaled = false;
    bool isOver = false;

    // A part of a sequence is moved by the sequence, and ends with it.
    bool isPart = false;
};

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::Unscaled() const {
    if (_state) _state->isUnscaled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

// Both tweens must still exist. With a whole of 1 second, appending a part with delay 0.5 and
// duration 2 gives it a delay of 1.5 and stretches the whole to 3.5.
void Sequence::Insert(float time, Tween tween) {
    TweenState& whole = *_whole._state;
    TweenState& part = *tween._state;
    part.isPart = true;
    part.delay += time;
    whole.parts.push_back(tween._state);
    whole.duration = std::max(whole.duration, part.delay + part.duration);
}

Sequence& Sequence::Append(Tween tween) {
    _lastStart = _whole._state->duration;
    Insert(_lastStart, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _lastStart = _whole._state->duration;
    // Adds no part; the longer duration pushes back the next Append, or the sequence's completion.
    _whole._state->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A part of zero length completes as soon as the sequence reaches its start.
    return Append(_tweens->Add(_whole._state->target, 0).OnComplete(std::move(callback)));
}

Tweens::Tweens(World& world) : _clock(world.GetClock()) {}

// Defined here, where TweenState is complete, as unique_ptr needs to delete it.
Tweens::~Tweens() = default;

Tween Tweens::Add(Lifetime target, float seconds) {
    TweenState& state = *_all.emplace_back(std::make_unique<TweenState>());
    state.target = target;
    state.duration = std::max(seconds, 0.0f);
    return Tween(state);
}

Tween Tweens::Run(const Trackable& target, float seconds, std::function<void(float)> apply,
                  std::function<void()> begin) {
    const Tween tween = Add(target.GetLifetime(), seconds);
    // The last entry is the tween that Add has just made.
    _all.back()->apply = std::move(apply);
    _all.back()->begin = std::move(begin);
    return tween;
}

Tween Tweens::Scale(Object& object, Vec3 to, float seconds) {
    // Holding the object by reference relies on it being the tween's target: Seek calls nothing
    // once the target is gone.
    const auto set = [&object](Vec3 scale) { object.SetLocalScale(scale); };
    return To(
        object, [&object] { return object.LocalScale(); }, set, to, seconds);
}

Tween Tweens::MoveLocal(Object& object, Vec3 to, float seconds) {
    const auto set = [&object](Vec3 position) { object.SetLocalPosition(position); };
    return To(
        object, [&object] { return object.LocalPosition(); }, set, to, seconds);
}

Tween Tweens::PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Shared, because begin fills it and apply, a separate function, reads it.
    const auto rest = std::make_shared<Vec3>(1);
    const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds));
    const auto apply = [=, &object](float t) {
        // The first swing peaks at the full punch, and the later ones die away to nothing.
        const float firstPeak = 0.5f / swings;
        // With 5 swings the first peak is at t = 0.1, where the factor is 0.9 / 0.9 = 1. At 0.3
        // the sine is -1 and the factor 0.7 / 0.9, an inward swing of about 0.78 before
        // elasticity.
        const float swing = std::sin(PI * swings * t) * std::min(1.0f, (1 - t) / (1 - firstPeak));
        object.SetLocalScale(*rest + punch * (swing < 0 ? swing * elasticity : swing));
    };
    // Linear, as the default ease would bunch the swings together at the start.
    return Run(object, seconds, apply, [=, &object] { *rest = object.LocalScale(); }).SetEase(Ease::Linear);
}

Tween Tweens::After(const Trackable& target, float seconds, std::function<void()> callback) {
    return Add(target.GetLifetime(), seconds).OnComplete(std::move(callback));
}

Sequence Tweens::MakeSequence(const Trackable& target) {
    // Starts at length zero and grows with what is appended; left empty, it ends at its first
    // step.
    return {*this, Add(target.GetLifetime(), 0)};
}

void Tweens::Kill(const Trackable& target) {
    for (const auto& state : _all) {
        if (state->target == target.GetLifetime()) state->Kill();
    }
}

void Tweens::Complete(const Trackable& target) {
    // By index with a fixed count, since a completion may add tweens and move the vector's
    // storage; those are not completed here.
    for (std::size_t index = 0, count = _all.size(); index < count; ++index) {
        if (_all[index]->target == target.GetLifetime()) _all[index]->Seek(HUGE_VAL);
    }
}

void Tweens::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    // Tweens made by a callback wait for the next frame.
    for (std::size_t index = 0, count = _all.size(); index < count; ++index) {
        TweenState& state = *_all[index];
        if (state.isPart) continue;
        // A part follows the clock of its sequence, so its own isUnscaled has no effect.
        state.elapsed += state.isUnscaled ? _clock.UnscaledDeltaTime() : _clock.DeltaTime();
        const bool hasFailed = !Log::Guard([&] { state.Seek(state.elapsed); });
        // A tween that threw is ended so that it does not fail every frame. Kill also ends the
        // parts of a sequence whose target died, as they may have other targets.
        if (hasFailed || !state.IsLive()) state.Kill();
    }
    std::erase_if(_all, [](const auto& state) { return !state->IsLive(); });
}

}
