/*
 * Takes components from sleeping to destroyed and runs their callbacks and routines. Builders
 * queue sleepers, Wake injects and refreshes them, RunStarts calls OnStart and enters them in the
 * step lists, and RunSteps calls those lists in sorted order. Both Refresh methods bring the
 * created and running flags in line with the object's state. Callbacks may add, switch or destroy
 * things at any moment, so flags are set before the calls, lists hold handles, and destruction
 * waits in a queue for DestroyQueued.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Engine {

// Returns the mark from which EndBuild wakes. If an outer build begins with 2 sleepers and an
// inner one with 5, the inner end wakes nothing and the outer one wakes from index 2 on.
std::size_t Lifecycle::BeginBuild() {
    ++_buildDepth;
    return _sleepers.size();
}

void Lifecycle::EndBuild(std::size_t firstSleeper) {
    if (--_buildDepth == 0) Wake(firstSleeper);
}

// Wakes nothing: sleepers that outlive the failed build stay queued for a later Wake, and dead
// ones are skipped there.
void Lifecycle::AbandonBuild() {
    --_buildDepth;
}

void Lifecycle::QueueWake(Component& component) {
    component._serial = ++_lastSerial;
    _sleepers.push_back(List(component));
}

void Lifecycle::WakeAll() {
    Wake(0);
}

// Repeats until the callbacks add nothing more, so that a view which builds its children in OnCreate is whole.
void Lifecycle::Wake(std::size_t firstSleeper) {
    while (_sleepers.size() > firstSleeper) {
        // Copied out first, because callbacks may queue new sleepers and so reallocate the list.
        std::vector<Listed> waking(_sleepers.begin() + static_cast<std::ptrdiff_t>(firstSleeper), _sleepers.end());
        _sleepers.resize(firstSleeper);
        std::sort(waking.begin(), waking.end());

        for (const Listed& listed : waking) {
            Component* component = listed.component.Get();
            if (!component || !component->_inject) continue;
            const bool isInjected =
                Log::Guard([&] { component->_inject(*component, component->GetScene().GetContainer()); });
            // Without its services it would only crash, so it sleeps for good.
            if (isInjected) component->_inject = nullptr;
        }
        // The whole batch is injected and awake before the first callback, so one that switches
        // another member of the batch takes effect at once.
        for (const Listed& listed : waking) {
            if (Component* component = listed.component.Get()) component->_isAwake = !component->_inject;
        }
        for (const Listed& listed : waking) {
            if (Component* component = listed.component.Get()) Refresh(*component);
        }
    }
}

void Lifecycle::Refresh(Component& component) {
    if (!component._isAwake) return;
    const Object& object = component.GetObject();

    if (object._isActive && !component._isCreated) {
        // Set before the call, so that a Refresh from within OnCreate does not create it twice.
        component._isCreated = true;
        Log::Guard([&] { component.OnCreate(); });
    }
    if (!object._isActive) StopRoutinesOf(component);

    // Worked out only now, since OnCreate may have disabled the component or deactivated its
    // object.
    const bool shouldRun = object._isActive && component._isEnabled;
    if (shouldRun == component._isRunning) return;
    component._isRunning = shouldRun;
    // Disabling and enabling again before the start queues it twice; RunStarts skips the second
    // entry by `_isStarted`.
    if (shouldRun && !component._isStarted) _unstarted.push_back(List(component));
    Log::Guard([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

// `_refreshing` is a stack, since a callback may switch other objects; it spares pooled objects an allocation.
void Lifecycle::Refresh(Object& object) {
    const std::size_t first = _refreshing.size();
    CollectActivation(object);
    const std::size_t end = _refreshing.size();
    std::sort(_refreshing.begin() + static_cast<std::ptrdiff_t>(first), _refreshing.end());
    // By index, as a nested Refresh may reallocate the stack; it adds above `end` and cuts back to
    // there.
    for (std::size_t index = first; index < end; ++index) {
        if (Component* component = _refreshing[index].component.Get()) Refresh(*component);
    }
    _refreshing.resize(first);
}

void Lifecycle::CollectActivation(Object& object) {
    const bool isActive = object._isActiveSelf && !object._isDying && (!object._parent || object._parent->_isActive);
    // An unchanged object ends the descent, since its children depend on it. Flags change
    // throughout the subtree before any callback runs, parents first because children read theirs.
    if (isActive == object._isActive) return;
    object._isActive = isActive;
    for (const auto& component : object._components) _refreshing.push_back(List(*component));
    for (const auto& child : object._children) CollectActivation(*child);
}

void Lifecycle::RunStarts() {
    for (WakeAll(); !_unstarted.empty(); WakeAll()) {
        _starting.swap(_unstarted);
        std::sort(_starting.begin(), _starting.end());
        for (const Listed& listed : _starting) {
            Component* component = listed.component.Get();
            // One that was disabled meanwhile is not lost: with `_isStarted` still false, its next
            // enabling queues it again.
            if (!component || !component->_isRunning || component->_isStarted) continue;
            component->_isStarted = true;
            for (std::size_t step = 0; step < _steps.size(); ++step) {
                // Bit n stands for list n: steps of 5, fixed and late, enter lists 0 and 2.
                if (!(component->_steps & (1u << step))) continue;
                _steps[step].members.push_back(listed);
                _steps[step].isSorted = false;
            }
            Log::Guard([&] { component->OnStart(); });
        }
        _starting.clear();
    }
}

void Lifecycle::RunSteps(std::size_t step, void (Component::*callback)()) {
    StepList& list = _steps[step];
    if (!std::exchange(list.isSorted, true)) std::sort(list.members.begin(), list.members.end());

    bool hasDead = false;
    for (const Listed& listed : list.members) {
        Component* component = listed.component.Get();
        hasDead |= !component;
        // Checked at each call, so a component disabled earlier in this same step is passed over.
        if (component && component->_isRunning) Log::Guard([&] { (component->*callback)(); });
    }
    // Erased only after the loop, which would otherwise lose its place.
    if (hasDead) std::erase_if(list.members, [](const Listed& listed) { return !listed.component; });
}

void Lifecycle::StartRoutine(Component& owner, Routine routine) {
    if (!owner.GetObject().IsActive()) {
        Log::Error("A routine cannot start on the inactive object \"{}\".", owner.GetObject().Name());
        return;
    }
    // Set before the first step, which may itself deactivate the object; StopRoutinesOf does
    // nothing without this flag.
    owner._hasRoutines = true;
    Step(*_routines.emplace_back(new RunningRoutine{std::move(routine), &owner, 0}), 0, 0);
}

void Lifecycle::StopRoutinesOf(Component& owner) {
    if (!std::exchange(owner._hasRoutines, false)) return;
    // Only marks them, as one of them may be the routine now running; DropEndedRoutines removes
    // them later.
    for (const auto& running : _routines) running->isOver |= running->owner == &owner;
}

void Lifecycle::Step(RunningRoutine& running, float deltaTime, float unscaledDeltaTime) {
    // Keeps RunRoutines from stepping a routine again in the frame that started it.
    running.lastFrame = _clock.Frame();
    bool goesOn = false;
    Log::Guard([&] { goesOn = running.routine.Step(deltaTime, unscaledDeltaTime); });
    // Or-ed in, so that a stop during the step holds. After an exception `goesOn` is still false,
    // which ends the routine.
    running.isOver |= !goesOn;
}

void Lifecycle::RunRoutines() {
    // By index: a step may start more.
    for (std::size_t index = 0; index < _routines.size(); ++index) {
        RunningRoutine& running = *_routines[index];
        if (running.isOver || running.lastFrame == _clock.Frame()) continue;
        Step(running, _clock.DeltaTime(), _clock.UnscaledDeltaTime());
    }
    DropEndedRoutines();
}

// A routine's locals may start or stop routines as they die, so they die while the list is whole.
void Lifecycle::DropEndedRoutines() {
    for (std::size_t index = 0; index < _routines.size();) {
        if (!_routines[index]->isOver) {
            ++index;
            continue;
        }
        const std::unique_ptr<RunningRoutine> ended = std::move(_routines[index]);
        _routines.erase(_routines.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Lifecycle::QueueDestroy(Object& object) {
    _doomed.emplace_back(object);
}

void Lifecycle::CollectDying(Object& object, std::vector<Listed>& components) {
    for (const auto& component : object._components) components.push_back(List(*component));
    for (const auto& child : object._children) CollectDying(*child, components);
}

void Lifecycle::DestroyQueued() {
    while (!_doomed.empty()) {
        // Taken out whole, so that what callbacks queue for destruction forms the next round.
        const std::vector<Handle<Object>> doomed = std::exchange(_doomed, {});
        std::vector<Listed> components;
        for (const Handle<Object>& object : doomed) {
            if (!object) continue;
            object->_isDying = true;
            // Dying counts as inactive, so OnDisable comes here, before any OnDestroy of this
            // round.
            Refresh(*object);
            CollectDying(*object, components);
        }
        std::sort(components.begin(), components.end());
        for (const Listed& listed : components) {
            // Read without a null check: this relies on components staying alive until the Detach
            // calls below.
            Component& component = *listed.component;
            // From here on Refresh ignores the component, so no callback can enable it again.
            component._isAwake = false;
            StopRoutinesOf(component);
            // An object queued twice, or along with its parent, has its components listed twice;
            // clearing the flag keeps OnDestroy to one call.
            if (std::exchange(component._isCreated, false)) Log::Guard([&] { component.OnDestroy(); });
        }
        DropEndedRoutines();
        // Backwards, because a long list of children is cheapest to empty from its end.
        for (auto object = doomed.rbegin(); object != doomed.rend(); ++object) {
            if (*object) (*object)->Detach();
        }
    }
}

}
