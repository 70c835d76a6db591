/*
 * Runs the frame and replaces scenes. Simulate drives systems, containers and components in a
 * fixed order, and EndFrame carries out the queued destruction. A requested load waits in `_load`
 * until AdvanceLoad picks it up at the start of a frame, and builders for the persistent and the
 * active scene alike go through Populate. Systems and other residents are found by a slot per type
 * and owned in the order in which they were completed.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/sender.h"
#include "engine/scene/lifecycle.h"

namespace Engine {

World::World(std::uint64_t seed)
    : _random(seed),
      _lifecycle(std::make_unique<Lifecycle>(_clock)),
      _persistent(std::make_unique<Scene>(*this, "Persistent", nullptr)) {
    // Bound in the persistent container, the parent of each active scene's, so these serve every
    // scene.
    Container& container = _persistent->GetContainer();
    container.BindInstance(*this);
    container.BindInstance(_clock);
    container.BindInstance(_random);
    ReplaceActiveScene("Empty");
}

// A system may lean on those that it asked for while it was made, so the youngest goes first.
World::~World() {
    Shutdown();
    // Releases whatever the recipes' functions captured while the residents still exist.
    _recipes.clear();
    while (!_residents.empty()) {
        const std::shared_ptr<void> youngest = std::move(_residents.back());
        _residents.pop_back();
        // The slot is emptied before `youngest` is freed at the end of the pass, so Find no longer
        // returns a resident that is being destroyed.
        std::ranges::replace(_slots, youngest.get(), nullptr);
    }
}

void World::Shutdown() {
    _load.reset();
    // The active scene goes first, since its container has the persistent one as parent. The null
    // check lets the destructor call this again after an explicit Shutdown.
    for (std::unique_ptr<Scene>* scene : {&_active, &_persistent}) {
        if (*scene) (*scene)->Clear();
    }
    _active.reset();
    _persistent.reset();
}

std::size_t World::NextSlot() {
    // Shared by all worlds, so a world's table can have null gaps: a first resident with slot 5
    // grows it to 6 entries.
    static std::size_t count = 0;
    return count++;
}

void World::Keep(std::size_t slot, std::shared_ptr<void> resident, System* system) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    if (_slots[slot]) throw std::logic_error("something was provided that the world already has");
    // This is the address of the T, not of the Actual behind it, because Find casts it straight
    // back to T.
    _slots[slot] = resident.get();
    _residents.push_back(std::move(resident));
    if (system) _systems.push_back(system);
}

void World::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error(fmt::format("the world was given no {}", TypeName(type)));
}

void World::Install(const std::function<void(Scene&)>& build) {
    Populate(*_persistent, build);
}

void World::RegisterScene(std::string name, SceneRecipe recipe) {
    _recipes.insert_or_assign(std::move(name), std::move(recipe));
}

std::shared_ptr<const SceneLoad> World::LoadScene(const std::string& name) {
    if (_load || !HasScene(name)) return nullptr;
    // The load is put in its final place first, as the preload routine keeps a pointer to its
    // progress field.
    PendingLoad& load = _load.emplace(PendingLoad{name, std::make_shared<SceneLoad>(), {}});
    if (const auto& preload = _recipes.at(name).preload) load.preload = preload(&load.preloadProgress);
    return load.state;
}

Scene& World::BuildScene(std::string name, const std::function<void(Scene&)>& build) {
    ReplaceActiveScene(std::move(name));
    try {
        Populate(*_active, build);
    } catch (...) {
        // Leaves an empty scene instead of a half-built one, so ActiveScene stays valid.
        ReplaceActiveScene("Empty");
        throw;
    }
    return *_active;
}

void World::ReplaceActiveScene(std::string name) {
    // Cleared while `_active` still points to it, so callbacks that run during the destruction can
    // reach ActiveScene.
    if (_active) _active->Clear();
    _active.reset();
    _active = std::make_unique<Scene>(*this, std::move(name), &_persistent->GetContainer());
    _active->GetContainer().BindInstance(*_active);
}

void World::Populate(Scene& scene, const std::function<void(Scene&)>& build) {
    const std::size_t firstSleeper = _lifecycle->BeginBuild();
    try {
        build(scene);
        scene.GetContainer().CreateEager();
    } catch (...) {
        // Unlike a BuildScope, a failed build here does not go through EndBuild.
        _lifecycle->AbandonBuild();
        throw;
    }
    _lifecycle->EndBuild(firstSleeper);
    scene.GetContainer().Initialize();
}

void World::AdvanceLoad() {
    if (!_load) return;
    // Held separately, because `_load` is reset before the outcome is written.
    const std::shared_ptr<SceneLoad> state = _load->state;

    if (!_load->isRead) {
        state->hasFailed = !Log::Guard([&] { _load->isRead = !_load->preload.Step(); });
        // Half read shows as 0.9 * 0.5 = 0.45. Even the frame that completes the reading returns
        // below, so the build starts a frame later; a failed read falls through and leaves the old
        // scene in place.
        state->progress = SceneLoad::READ_PROGRESS * (_load->isRead ? 1 : Clamp01(_load->preloadProgress));
        if (!state->hasFailed) return;
    }
    const std::string name = _load->name;
    // Reset before building, so that the new scene's code can already request another load.
    _load.reset();
    if (!state->hasFailed) state->hasFailed = !Log::Guard([&] { BuildScene(name, _recipes.at(name).build); });
    // Progress reaches 1 after a failure too; only `hasFailed` tells the two apart.
    state->progress = 1;
    state->isDone = true;
}

void World::Run(FramePhase phase) {
    _lifecycle->WakeAll();
    // By index: a system may bring another one in.
    for (std::size_t index = 0; index < _systems.size(); ++index) {
        // Guarded one by one, so an exception in one system does not keep the others from their
        // phase.
        Log::Guard([&] { _systems[index]->OnPhase(phase); });
    }
}

void World::Step(double realSeconds) {
    Simulate(realSeconds);
    EndFrame();
}

void World::Simulate(double realSeconds) {
    _clock.Advance(realSeconds);
    AdvanceLoad();
    Run(FramePhase::Input);
    Run(FramePhase::Pointers);
    // Runs zero or more times a frame, depending on how much time the clock has gathered.
    while (_clock.NextFixedStep()) {
        _lifecycle->RunFixedSteps();
        Run(FramePhase::Physics);
    }
    _lifecycle->RunStarts();
    _persistent->GetContainer().Tick();
    _active->GetContainer().Tick();
    _lifecycle->RunUpdates();
    _lifecycle->RunRoutines();
    Run(FramePhase::Animation);
    // What this frame brought to life starts before it is first drawn.
    _lifecycle->RunStarts();
    _lifecycle->RunLateUpdates();
    Run(FramePhase::Layout);
    Run(FramePhase::Output);
}

void World::EndFrame() {
    // Kept apart from Simulate so that objects destroyed during the frame still exist while it is
    // drawn.
    _lifecycle->DestroyQueued();
}

}
