#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace Engine {

class Lifecycle;

// The moments of a frame at which systems work. In between run the components' own steps:
//   Input, Pointers, [fixed steps, Physics] as often as due, starts, container ticks and frame steps, routines,
//   Animation, late steps, Layout, Output, (drawing), destruction.
enum class FramePhase { Input, Pointers, Physics, Animation, Layout, Output };

// A part of the engine that works once a frame. Anything else can live in a world too: see World::Get.
class System {
public:
    virtual ~System() = default;

    // Called for every phase; a system picks its own.
    virtual void OnPhase(FramePhase) {}
};

// How a scene comes to be.
struct SceneRecipe {
    // Creates the objects and fills the container. Then the container's eager services are made, the components
    // wake, and the container is initialized.
    std::function<void(Scene&)> build;

    // Optional. Reads the scene's assets over as many frames as it takes, while the old scene still runs, and
    // reports how far it is in 0..1.
    std::function<Routine(float* progress)> preload = nullptr;
};

struct SceneLoad {
    // Progress waits here until the scene has replaced the old one.
    static constexpr float READ_PROGRESS = 0.9f;

    float progress = 0;
    bool isDone = false;
    bool hasFailed = false;
};

// Everything that runs: the scenes, the systems, and the frame that steps them. It needs no window and no device.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Clock& GetClock() { return _clock; }
    Random& GetRandom() { return _random; }

    // The one T of this world, made on first use by `T(World&)` or `T()`; one that can be made neither way must have
    // been provided. It outlives every scene. One that derives from System is stepped.
    template <class T>
    T& Get() {
        if (T* existing = Find<T>()) return *existing;
        if constexpr (std::is_constructible_v<T, World&> && !std::is_aggregate_v<T>) {
            return Provide<T>(*this);
        } else if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>();
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    // Makes the world's T, or its `Actual` behind the interface T, from the given arguments.
    template <class T, class Actual = T, class... Args>
    Actual& Provide(Args&&... args) {
        const auto made = std::make_shared<Actual>(std::forward<Args>(args)...);
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, Actual>) system = made.get();
        Keep(SlotOf<T>(), std::static_pointer_cast<T>(made), system);
        return *made;
    }

    // Survives every load. Its container is the application-wide one, the parent of every other.
    Scene& PersistentScene() { return *_persistent; }

    // The scene loaded last; an empty one before that.
    Scene& ActiveScene() { return *_active; }

    // Fills the persistent scene and starts its container, as a recipe does for any other.
    void Install(const std::function<void(Scene&)>& build);

    void RegisterScene(std::string name, SceneRecipe recipe);
    bool HasScene(const std::string& name) const { return _recipes.contains(name); }

    // Replaces the active scene at the start of a later frame. Null for an unknown scene or during another load.
    std::shared_ptr<const SceneLoad> LoadScene(const std::string& name);

    // Replaces the active scene at once; only between frames. Throws what the builder throws.
    Scene& BuildScene(std::string name, const std::function<void(Scene&)>& build);

    // A whole frame. To draw, call the two halves and draw in between.
    void Step(double realSeconds = 1.0 / 60);
    void Simulate(double realSeconds);
    void EndFrame();

    // Destroys both scenes while the systems still stand. The destructor does it if nobody did.
    void Shutdown();

    Lifecycle& GetLifecycle() { return *_lifecycle; }

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneLoad> state;
        Routine preload;
        float preloadProgress = 0;
        bool isRead = false;
    };

    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    void Keep(std::size_t slot, std::shared_ptr<void> resident, System* system);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void Populate(Scene& scene, const std::function<void(Scene&)>& build);
    void ReplaceActiveScene(std::string name);
    void AdvanceLoad();
    void Run(FramePhase phase);

    Clock _clock;
    Random _random;
    std::unique_ptr<Lifecycle> _lifecycle;
    std::vector<void*> _slots;
    std::vector<std::shared_ptr<void>> _residents;
    std::vector<System*> _systems;
    std::map<std::string, SceneRecipe> _recipes;
    std::optional<PendingLoad> _load;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
};

}
