/*
 * Plays keyframed clips on an object's parts and switches between them by rules over integer
 * parameters. In the Animation phase the Animators system calls Advance, which takes at most one
 * transition, adds the frame's time and lets ShowPose write the result to the objects. Play,
 * OnDisable and Advance all change state through Enter. Parts, values and parameters are found by
 * their index in the controller's name lists, so the vectors here must keep the size and order of
 * those lists.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

// Gives names.size() for an unknown name, so a caller must compare the result with the size before
// indexing.
std::size_t IndexOf(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
}

Vec3 Evaluate(const std::array<Curve, 3>& curves, float time) {
    return {curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time)};
}

}

class Animators : public System {
public:
    void Add(Animator& animator) { _members.emplace_back(animator); }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animation) return;
        std::erase_if(_members, [](const Handle<Animator>& member) { return !member; });
        // By index: a bound value may add an animator.
        for (std::size_t index = 0; index < _members.size(); ++index) {
            // Caught for each member, so that one whose bound function throws does not keep the
            // rest from advancing.
            try {
                if (_members[index]->IsActiveAndEnabled()) _members[index]->Advance();
            } catch (const std::exception& error) {
                Log::Exception(error);
            }
        }
    }

private:
    std::vector<Handle<Animator>> _members;
};

// The sizes come from _controller, since the parameter has been moved from by then. This relies on
// _controller being declared before the three vectors.
Animator::Animator(AnimatorController controller)
    : _controller(std::move(controller)),
      _parts(_controller.parts.size()),
      _values(_controller.values.size()),
      _parameters(_controller.parameters.size()) {}

void Animator::OnCreate() {
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        const std::string& name = _controller.parts[index];
        Object* object = name == "." ? &GetObject() : GetObject().FindChild(name);
        // A missing part keeps its slot with an empty object, because tracks refer to parts by
        // index. ShowPose blends such a slot but writes it nowhere.
        if (!object) {
            Log::Error("[Animator] {} has no part \"{}\"", GetObject().Name(), name);
            continue;
        }
        _parts[index].object = object;
        _parts[index].rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
    }
    GetWorld().Get<Animators>().Add(*this);
}

void Animator::OnDisable() {
    std::ranges::fill(_parameters, 0);
    Enter(0, 0);
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(_controller.clips, state, &AnimatorController::Clip::name);
    if (found == _controller.clips.end()) {
        Log::Warning("[Animator] {} has no state \"{}\"", GetObject().Name(), state);
        return;
    }
    Enter(static_cast<std::size_t>(found - _controller.clips.begin()), 0);
}

float Animator::ClipLength(std::string_view clip) const {
    const auto found = std::ranges::find(_controller.clips, clip, &AnimatorController::Clip::name);
    return found != _controller.clips.end() ? found->length : 0;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    const std::size_t index = IndexOf(_controller.parameters, parameter);
    if (index < _parameters.size()) _parameters[index] = value;
}

int Animator::GetInteger(std::string_view parameter) const {
    const std::size_t index = IndexOf(_controller.parameters, parameter);
    return index < _parameters.size() ? _parameters[index] : 0;
}

void Animator::BindValue(std::string_view name, std::function<void(float)> apply) {
    const std::size_t index = IndexOf(_controller.values, name);
    if (index == _values.size()) throw std::invalid_argument(fmt::format("no clip has the value \"{}\"", name));
    _values[index].apply = std::move(apply);
}

// Fades from `shown`, which may itself be a half-finished blend, so a change in the middle of a
// fade goes on from the visible pose.
void Animator::Enter(std::size_t clip, float fade) {
    _clip = clip;
    _time = 0;
    _fade = fade;
    for (Part& part : _parts) part.fadeStart = part.shown;
    for (Value& value : _values) value.fadeStart = value.shown;
}

// An empty list of conditions holds. _time keeps growing while a clip loops, so waitsForEnd is met
// from the end of the first pass on: with a length of 0.5 it holds at 0.6, in the second pass.
bool Animator::Allows(const AnimatorController::Transition& transition) const {
    const auto holds = [this](const auto& condition) { return _parameters[condition.parameter] == condition.value; };
    return std::ranges::count(transition.from, _clip) > 0 && std::ranges::all_of(transition.conditions, holds) &&
           (!transition.waitsForEnd || _time >= _controller.clips[_clip].length);
}

void Animator::Advance() {
    // The first allowed transition wins, so their order is their priority. Only its own triggers
    // are used up; others stay set for a later frame.
    for (const AnimatorController::Transition& transition : _controller.transitions) {
        if (!Allows(transition)) continue;
        for (const AnimatorController::Condition& condition : transition.conditions) {
            if (condition.isTrigger) _parameters[condition.parameter] = 0;
        }
        Enter(transition.to, transition.fade);
        break;
    }
    _time += speed * GetClock().DeltaTime();
    ShowPose();
}

void Animator::ShowPose() {
    const AnimatorController::Clip& clip = _controller.clips[_clip];
    const float time = clip.isLooping ? Repeat(_time, clip.length) : std::min(_time, clip.length);
    // With a fade of 0.2, a _time of 0.05 gives a weight of about 0.16, 0.1 gives 0.5, and 0.2 or
    // more gives 1. A fade of 0 is kept away from smoothstep, which would divide by it.
    const float weight = _fade > 0 ? glm::smoothstep(0.0f, _fade, _time) : 1;

    // A part that this clip has no track for stays at a zero offset, and so blends back to its
    // rest.
    for (Part& part : _parts) part.shown = {};
    for (const AnimatorController::Track& track : clip.tracks) {
        _parts[track.part].shown = {Evaluate(track.position, time), Euler(Evaluate(track.rotation, time)),
                                    Vec3(track.scale.Keys().empty() ? 1 : track.scale.Evaluate(time))};
    }
    for (Part& part : _parts) {
        part.shown = {Lerp(part.fadeStart.position, part.shown.position, weight),
                      Slerp(part.fadeStart.rotation, part.shown.rotation, weight),
                      Lerp(part.fadeStart.scale, part.shown.scale, weight)};
        if (!part.object) continue;
        part.object->SetLocalPosition(part.rest.position + part.shown.position);
        // The order of the factors matters: with the clip's rotation on the left, the resting part
        // turns about its parent's axes, not its own.
        part.object->SetLocalRotation(part.shown.rotation * part.rest.rotation);
        part.object->SetLocalScale(part.rest.scale * part.shown.scale);
    }

    for (Value& value : _values) value.shown = 0;
    for (const AnimatorController::ValueTrack& track : clip.values) {
        _values[track.value].shown = track.curve.Evaluate(time);
    }
    for (Value& value : _values) {
        value.shown = Lerp(value.fadeStart, value.shown, weight);
        if (value.apply) value.apply(value.shown);
    }
}

}
