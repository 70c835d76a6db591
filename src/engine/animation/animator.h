#pragma once

#include <functional>
#include <span>

#include "engine/animation/animator_controller.h"
#include "engine/scene/world.h"

namespace Engine {

// Plays a controller's clips on its object and that object's descendants, after the frame steps and before the late
// ones. The pose that the parts have when it is created is their rest. Switching it off puts it back in its first
// state, with every parameter 0.
class Animator : public Component {
public:
    explicit Animator(AnimatorController controller);

    // Starts a state from its beginning, without a fade. An unknown name logs a warning.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return _controller.clips[_clip].name; }
    float StateTime() const { return _time; }

    // 0 for an unknown name.
    float ClipLength(std::string_view clip) const;
    std::span<const AnimatorController::Clip> Clips() const { return _controller.clips; }

    // A parameter that no transition asks about is ignored, and reads as 0. A trigger stays set until it is used.
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
    void SetTrigger(std::string_view parameter) { SetInteger(parameter, 1); }

    // Hands one of the clips' `values`, such as an alpha, to `apply` every frame; it is 0 in a clip without it.
    // Throws for a name that no clip has.
    void BindValue(std::string_view name, std::function<void(float)> apply);

    void OnCreate() override;
    void OnDisable() override;

    float speed = 1;

private:
    friend class Animators;

    struct Pose {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
    };
    struct Part {
        Handle<Object> object;
        Pose rest, fadeStart, shown;
    };
    struct Value {
        std::function<void(float)> apply;
        float fadeStart = 0, shown = 0;
    };

    void Advance();
    void Enter(std::size_t clip, float fade);
    bool Allows(const AnimatorController::Transition& transition) const;
    void ShowPose();

    AnimatorController _controller;
    std::vector<Part> _parts;
    std::vector<Value> _values;
    std::vector<int> _parameters;
    std::size_t _clip = 0;
    float _time = 0;
    float _fade = 0;
};

}
