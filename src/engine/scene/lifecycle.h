#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// Calls the components' callbacks at the right moments and in execution order. Private to the scene layer.
class Lifecycle {
public:
    explicit Lifecycle(const Clock& clock) : _clock(clock) {}

    // While a builder runs, new components sleep. BeginBuild returns the mark that EndBuild wakes from.
    std::size_t BeginBuild();
    void EndBuild(std::size_t firstSleeper);
    void AbandonBuild();
    void QueueWake(Component& component);
    void WakeAll();

    // Brings the callbacks in line with a changed enabled flag, or a changed active flag or parent.
    void Refresh(Component& component);
    void Refresh(Object& object);

    void RunStarts();
    void RunFixedSteps() { RunSteps(0, &Component::OnFixedUpdate); }
    void RunUpdates() { RunSteps(1, &Component::OnUpdate); }
    void RunLateUpdates() { RunSteps(2, &Component::OnLateUpdate); }

    void StartRoutine(Component& owner, Routine routine);
    void StopRoutinesOf(Component& owner);
    void RunRoutines();

    void QueueDestroy(Object& object);
    void DestroyQueued();

private:
    struct Listed {
        Handle<Component> component;
        int order;
        std::uint64_t serial;
        bool operator<(const Listed& other) const {
            return order != other.order ? order < other.order : serial < other.serial;
        }
    };
    struct StepList {
        std::vector<Listed> members;
        bool isSorted = true;
    };
    struct RunningRoutine {
        Routine routine;
        const Component* owner;
        std::uint64_t lastFrame;
        bool isOver = false;
    };

    static Listed List(Component& component) { return {component, component._order, component._serial}; }
    void Wake(std::size_t firstSleeper);
    void CollectActivation(Object& object);
    void CollectDying(Object& object, std::vector<Listed>& components);
    void RunSteps(std::size_t step, void (Component::*callback)());
    void Step(RunningRoutine& running, float deltaTime, float unscaledDeltaTime);
    void DropEndedRoutines();

    const Clock& _clock;
    std::vector<Listed> _sleepers;
    std::vector<Listed> _refreshing;
    std::vector<Listed> _unstarted;
    std::vector<Listed> _starting;
    std::array<StepList, 3> _steps;
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::vector<Handle<Object>> _doomed;
    std::uint64_t _lastSerial = 0;
    int _buildDepth = 0;
};

}
