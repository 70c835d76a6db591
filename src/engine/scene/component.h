#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace Engine {

class Clock;
class Container;
class Object;
class Random;
class Scene;
class Tweens;
class World;

// A piece of an object's behaviour.
//
// A component sleeps while the builder that added it runs (a scene's, or Scene::Instantiate's), so that its fields can
// be set first; one added outside a builder wakes at the frame's next phase. Then, each in execution order:
//   1. a public `Construct(...)`, if it has one, is called with services from its scene's container, even when its
//      object is inactive (parameters as in Container: references, optional pointers, unique_ptr);
//   2. OnCreate, once, the first time that its object is active, even when the component is disabled;
//   3. OnEnable whenever it becomes enabled on an active object, and OnDisable when that ends;
//   4. OnStart, once, before its first frame step.
// A subclass sets its order with `static constexpr int EXECUTION_ORDER`; lower goes first. An exception in a
// callback is logged, and the frame goes on.
class Component : public Trackable {
public:
    static constexpr int EXECUTION_ORDER = 0;

    virtual ~Component() = default;

    // None of these work inside the constructor.
    Object& GetObject() const { return *_object; }
    Scene& GetScene() const;
    World& GetWorld() const;
    Clock& GetClock() const;
    Random& GetRandom() const;
    Tweens& GetTweens() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    // Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isRunning; }

    // Runs the routine up to its first wait at once, then once a frame. It ends when the object is deactivated or
    // destroyed; on an inactive object it does not start, and an error is logged.
    void StartRoutine(Routine routine);

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}

    // Only after OnCreate. Everything destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class Object;

    enum FrameStep : std::uint8_t { FIXED_STEP = 1, UPDATE_STEP = 2, LATE_STEP = 4 };

    Object* _object = nullptr;
    void (*_inject)(Component&, Container&) = nullptr;
    std::uint64_t _serial = 0;
    int _order = 0;
    std::uint8_t _steps = 0;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _hasRoutines = false;
};

}
