/*
 * Checks four building blocks of the engine core: events whose listeners unsubscribe or destroy
 * them during a raise, routines that wait on two clocks, the sign and range of angles, and curves
 * with their integrals. No world is needed, because the tests raise the events and pass in the
 * elapsed time themselves.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace Engine {
namespace {

TEST(Event, SurvivesWhateverItsListenersDoDuringARaise) {
    // Held by pointer so that a listener can destroy the event in the middle of a raise.
    auto event = std::make_unique<Event<int>>();
    std::string heard;
    Subscription first, second, third, late, last;
    first = event->Subscribe([&](int) {
        heard += "1";
        first.Reset();
        second.Reset();
        late = event->Subscribe([&](int) {
            heard += "L";
            event.reset();
        });
    });
    second = event->Subscribe([&](int) { heard += "2"; });
    third = event->Subscribe([&](int) { heard += "3"; });
    event->Raise(0);
    last = event->Subscribe([&](int) { heard += "never"; });
    event->Raise(0);
    // In the first raise, 1 removes itself and 2, then 3 is heard; the listener added meanwhile
    // has to wait. In the second, 3 is heard and then L, which destroys the event before last gets
    // its turn.
    EXPECT_EQ(heard, "133L");
}

TEST(Event, ForgetsAListenerWhoseOwnerDied) {
    Event<> event;
    int calls = 0;
    {
        const Trackable owner;
        event.Listen(owner, [&] { ++calls; });
        event.Raise();
    }
    // A new owner may take the place of the dead one, and must not bring its listener back to
    // life.
    const Trackable reusesTheSlot;
    event.Raise();
    EXPECT_EQ(calls, 1);
}

Routine FailAfter(float seconds) {
    co_await Seconds{seconds};
    throw std::runtime_error("inner");
}

// The routine writes through the pointer in later steps, so the flag must outlive it.
Routine CatchInner(bool* hasCaught) {
    try {
        co_await FailAfter(1);
    } catch (const std::runtime_error&) {
        *hasCaught = true;
    }
    co_await RealSeconds{1};
    co_await FailAfter(0);
}

TEST(Routine, WaitsOnItsOwnClockAndPassesExceptionsOutward) {
    bool hasCaught = false;
    Routine routine = CatchInner(&hasCaught);
    routine.Step();
    // The first argument feeds Seconds and the second RealSeconds. Two halves make up the 1 s
    // wait, and the 9 must not count toward it.
    routine.Step(0.5f, 9);
    EXPECT_FALSE(hasCaught);
    routine.Step(0.5f, 9);
    EXPECT_TRUE(hasCaught);
    EXPECT_TRUE(routine.Step(9, 0.5f));
    // The two real halves complete RealSeconds{1}. The wait of 0 s that follows still takes until
    // the next step, which is the one that throws.
    EXPECT_TRUE(routine.Step(0, 0.5f));
    EXPECT_THROW(routine.Step(), std::runtime_error);
    // A routine that has thrown is finished and can be stepped without harm.
    EXPECT_FALSE(routine.Step());
}

TEST(Math, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * FORWARD, RIGHT), 1e-5f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * FORWARD, DOWN), 1e-5f);
    // Angles come back between 0 and 360: a pitch of 340 does not turn into -20.
    EXPECT_LT(glm::distance(EulerAngles(Euler(340, 200, 30)), Vec3(340, 200, 30)), 1e-3f);
    // As far down as to the right, hence a pitch of 45 and a yaw of 90.
    EXPECT_LT(glm::distance(EulerAngles(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 1e-3f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve({{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0.2f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 0.2f);
    // Two neighbouring keys are both 1, and a smooth curve could bulge above them; the small
    // margin is for rounding.
    for (int step = 0; step <= 100; ++step) EXPECT_LE(curve.Evaluate(static_cast<float>(step) / 100), 1.00001f);
}

TEST(Curve, IntegratesExactlyOverAnySpanAlsoBeyondItsKeys) {
    const Curve curves[] = {
        Curve({{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0.2f}}),
        Curve({{0, 0}, {0.06f, 1}, {0.16f, 0.95f}, {0.4f, 0.36f}, {0.6f, 0.12f}, {0.78f, 0.03f}, {0.91f, 0}, {1, 0}}),
        Curve({{0.2f, 2}, {0.5f, -1}}),
        Curve({{0.3f, 4}}),
        Curve(),
    };
    // Beyond both ends, inside, backwards and empty. Backwards the integral changes sign, and over
    // an empty span it is 0.
    const struct { double from, to; } spans[] = {{0, 1}, {-0.5, 1.5}, {0.13, 0.57}, {0.95, 0.3}, {0.4, 0.4}};
    constexpr int STEPS = 20000;
    for (std::size_t index = 0; index < std::size(curves); ++index) {
        for (const auto [from, to] : spans) {
            SCOPED_TRACE(fmt::format("curve {} from {} to {}", index, from, to));
            double sum = 0;
            for (int step = 0; step < STEPS; ++step) {
                // Samples the middle of each of the 20000 strips. In a backward span to - from is
                // negative, which gives the sum its sign as well.
                const double time = from + (to - from) * (step + 0.5) / STEPS;
                sum += curves[index].Evaluate(static_cast<float>(time)) * (to - from) / STEPS;
            }
            EXPECT_NEAR(curves[index].Integral(from, to), sum, 1e-5);
        }
    }
}

}
}
