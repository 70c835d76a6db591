/*
 * Checks the life of scenes, objects and components inside a World. Probe components write each
 * callback they receive into a Diary, which the fixture binds into the persistent scene's
 * container so that it reaches them by injection. A test builds or changes something, steps the
 * world and compares the diary with the exact order expected. Loads, clock and transforms are
 * checked by their values instead.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/run_for.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    // Empties the diary as well, so the next expectation sees only what happened since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

template <int ORDER>
class Probe : public Component {
public:
    static constexpr int EXECUTION_ORDER = ORDER;

    // The container hands over the diary here, and this must come before the other callbacks,
    // since Note writes through the pointer.
    void Construct(Diary& diary) {
        _diary = &diary;
        Note("inject");
    }

    // Has no end of its own: it goes on until the world drops it.
    Routine Count() {
        for (;;) {
            Note("routine");
            co_await NextFrame{};
        }
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* what) { _diary->lines.push_back(GetObject().Name() + " " + what); }

    Diary* _diary = nullptr;
};

struct Thrower : Component {
    void OnUpdate() override { throw std::runtime_error("broken"); }
};

struct WorldTest : testing::Test {
    WorldTest() { world.PersistentScene().GetContainer().BindInstance(diary); }

    Probe<0>& Spawn(const char* name) {
        return world.ActiveScene().Instantiate(
            name, nullptr, [](Object & o) -> auto& { return o.Add<Probe<0>>(); });
    }

    // Declared before the world and so destroyed after it: a probe that goes down with the world
    // can still write its last lines.
    Diary diary;
    World world;
};

TEST_F(WorldTest, WakesAndStepsComponentsInExecutionOrder) {
    world.BuildScene("Test", [](Scene& scene) {
        scene.CreateObject("last").Add<Probe<5>>();
        scene.CreateObject("first").Add<Probe<-5>>();
    });
    // The lower order goes first, although it was created second. Everything is injected before
    // anything is created, while create and enable run as a pair for each component; start waits
    // for the first step.
    EXPECT_THAT(diary.Take(), ElementsAre("first inject", "last inject", "first create", "first enable", "last create",
                                          "last enable"));
    world.Step();
    EXPECT_THAT(diary.Take(),
                ElementsAre("first start", "last start", "first update", "last update", "first late", "last late"));
}

TEST_F(WorldTest, InjectsInactiveObjectsAndCreatesDisabledComponents) {
    Handle<Object> hidden;
    world.BuildScene("Test", [&](Scene& scene) {
        hidden = scene.CreateObject("parent");
        hidden->SetActive(false);
        hidden->CreateChild("child").Add<Probe<0>>().SetEnabled(false);
    });
    EXPECT_THAT(diary.Take(), ElementsAre("child inject"));
    hidden->SetActive(true);
    world.Step();
    // Activating the parent makes up for the create that was held back, but a disabled component
    // gets neither enable nor start nor update.
    EXPECT_THAT(diary.Take(), ElementsAre("child create"));
}

TEST_F(WorldTest, DestroysAtTheEndOfTheFrameAndHandlesReadNull) {
    const Handle<Probe<0>> probe = Spawn("a");
    world.Step();
    diary.Take();
    probe->GetObject().Destroy();
    // Destroy only marks the object: the handle holds, and update and late still run, until the
    // frame ends.
    EXPECT_TRUE(probe);
    world.Step();
    EXPECT_FALSE(probe);
    EXPECT_THAT(diary.Take(), ElementsAre("a update", "a late", "a disable", "a destroy"));
}

TEST_F(WorldTest, ARoutineStepsOnceAFrameUntilItsObjectIsDeactivated) {
    Probe<0>& probe = Spawn("a");
    probe.SetEnabled(false);
    diary.Take();
    probe.StartRoutine(probe.Count());
    world.Step();
    // One line comes from StartRoutine, which runs up to the first co_await at once, the other
    // from the step. Disabling the component does not stop its routine.
    EXPECT_THAT(diary.Take(), ElementsAre("a routine", "a routine"));
    probe.GetObject().SetActive(false);
    probe.GetObject().SetActive(true);
    world.Step();
    // Deactivating the object ended the routine for good; activating it again does not resume it.
    EXPECT_THAT(diary.Take(), IsEmpty());
}

TEST_F(WorldTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    const Log::Recorder log;
    world.ActiveScene().CreateObject("bad").Add<Thrower>();
    Spawn("good");
    world.Step();
    EXPECT_EQ(log.Count("broken"), 1);
    EXPECT_EQ(diary.lines.back(), "good late");
}

Routine ReadInTwoHalves(float* progress) {
    *progress = 0.5f;
    co_await NextFrame{};
}

TEST_F(WorldTest, ALoadReportsProgressAndSparesKeptObjects) {
    world.RegisterScene("Next", {.build = [](Scene&) {}, .preload = ReadInTwoHalves});
    const Handle<Probe<0>> kept = Spawn("kept"), lost = Spawn("lost");
    kept->GetObject().KeepAcrossLoads();

    const auto load = world.LoadScene("Next");
    // Only one load runs at a time, and a second request gets null.
    EXPECT_EQ(world.LoadScene("Next"), nullptr);
    std::vector<float> progress;
    while (!load->isDone) {
        // The old scene lives on until the step that completes the load.
        EXPECT_TRUE(lost);
        world.Step();
        progress.push_back(load->progress);
    }
    // The preload fills the first 0.9 of the bar, so its 0.5 shows as 0.45; building the scene
    // brings the rest.
    EXPECT_THAT(progress, ElementsAre(0.45f, 0.9f, 1));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(WorldTest, AFailedBuildWakesNothing) {
    world.RegisterScene("Broken", {.build = [](Scene& scene) {
                            scene.CreateObject("half").Add<Probe<0>>();
                            throw std::runtime_error("broken");
                        }});
    const auto load = world.LoadScene("Broken");
    Testing::RunFor(world, 0.1);
    EXPECT_TRUE(load->isDone && load->hasFailed);
    // The diary lacks even "half inject": nothing of a scene is injected until its build has
    // returned.
    EXPECT_THAT(diary.lines, IsEmpty());
}

TEST_F(WorldTest, FixedStepsFollowScaledTimeWhichIsCapped) {
    struct Counter : Component {
        void OnFixedUpdate() override { seconds += GetClock().DeltaTime(); }
        float seconds = 0;
    };
    const Counter& counter = world.ActiveScene().CreateObject("a").Add<Counter>();
    world.Step(0);
    world.Step(10);
    // A frame of 10 seconds yields only 0.32 seconds of fixed steps, while the unscaled clock
    // below counts it in full: 0 + 10 + 1 = 11.
    EXPECT_NEAR(counter.seconds, 0.32f, 1e-4f);
    world.GetClock().SetTimeScale(0);
    world.Step(1);
    EXPECT_NEAR(counter.seconds, 0.32f, 1e-4f);
    EXPECT_EQ(world.GetClock().UnscaledNow(), 11);
}

TEST_F(WorldTest, TransformsComposeThroughParents) {
    Object& parent = world.ActiveScene().CreateObject("parent");
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    Object& child = parent.CreateChild("child");
    child.SetLocalPosition({0, 0, 1});
    // The child's (0, 0, 1) is doubled by the scale, turned to +X by the rotation and moved by 1,
    // which makes 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(Vec3(child.LocalToWorld()[3]), child.Position()), 1e-5f);
    child.SetPosition({1, 2, -4});
    // The way back: less the parent's position it is (0, 2, -4), turned back (4, 2, 0), halved (2,
    // 1, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 1, 0)), 1e-5f);
}

}
}
