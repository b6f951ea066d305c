/*
 * Exercises the world's frame loop: how many physics steps a frame owes, what the clocks read
 * inside and between steps, and the order of phases and component hooks. It also covers what hangs
 * on the world: phase callbacks, services and the state hash. The tests set frame time and time
 * scale by hand, step frames, and read the outcome from Recorder counters or from vectors filled
 * inside callbacks. ResetWorld gives a fresh world wherever leftovers would distort a result.
 */
#include "Recorder.h"

#include "platform/runtime/StateHasher.h"
#include "platform/runtime/testing/WorldTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using runtime_tests::Journal;
using runtime_tests::Recorder;
using ::testing::ElementsAre;

namespace {

class Loop : public engine::testing::WorldTest {
protected:
    void SetUp() override { Journal().clear(); }
};

TEST_F(Loop, PhysicsStepsPerFrameFollowTheAccumulatorAndTheCap) {
    struct Case {
        float frameTime;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    // Below the cap, the steps are the scaled time passed divided by 0.02 s, rounded down. 30
    // frames of 1/60 s at scale 2 make 1 s and so 50 steps, as do 120 frames at scale 0.5.
    const Case cases[] = {
        {1.0f / 60.0f, 1.0f, 60, 50},
        {1.0f / 30.0f, 1.0f, 3, 5},
        {0.02f, 1.0f, 10, 10},
        {1.0f / 60.0f, 2.0f, 30, 50},
        {1.0f / 60.0f, 0.5f, 120, 50},
        {1.0f, 1.0f, 1, 16},   // capped at 1/3 s of frame time: 16 steps
        {1.0f, 1.0f, 2, 32},   // never 17: what the cap leaves, leftovers included, is dropped
        {1.0f, 1.0f, 3, 48},
        {1.0f, 2.0f, 1, 33},   // 1/3 s of frame time is 2/3 s of scaled time
        {1.0f / 60.0f, 0.0f, 30, 0},
    };
    for (const Case& c : cases) {
        // The reset comes before the settings, so that no time left over from the previous case
        // counts towards the steps of this one.
        ResetWorld();
        SetFrameTime(c.frameTime);
        SetTimeScale(c.timeScale);
        auto& r = CreateObject("a").AddComponent<Recorder>();
        StepFrames(c.frames);
        EXPECT_EQ(r.fixedUpdates, c.expectedSteps) << c.frameTime << " x" << c.timeScale;
        EXPECT_EQ(r.updates, c.frames);
    }
}

TEST_F(Loop, TimeScaleZeroStopsScaledTimeButNotUnscaledTime) {
    StepFrames(6);
    SetTimeScale(0.0f);
    StepFrames(6);
    // Six frames of 1/60 s ran before the scale went to 0, so scaled time stays at 0.1 s while
    // unscaled time goes on to 0.2 s over all twelve.
    EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-7f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-6f);
    EXPECT_NEAR(Time::fixedTime(), 0.1f, 1e-6f);
    // Moves only the real-time clock: no frame runs, and the count below is still 12.
    AdvanceRealtime(5.0);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.2f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 12);
    // A negative scale is answered with a logged error, and the scale still reads 0.
    SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(log().ErrorCount(), 1u);
}

TEST_F(Loop, InsideAPhysicsStepDeltaIsTheStepAndTimeIsPhysicsTime) {
    SetFixedDeltaTime(0.01f);
    auto& r = CreateObject("a").AddComponent<Recorder>();
    std::vector<float> deltas;
    std::vector<float> times;
    r.onHook = [&](Recorder&, const std::string& hook) {
        if (hook != "FixedUpdate") return;
        EXPECT_TRUE(Time::inFixedTimeStep());
        deltas.push_back(Time::deltaTime());
        times.push_back(Time::time());
    };
    StepFrames(1);
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_THAT(deltas, ElementsAre(0.01f));
    // The frame itself has reached 0.0167 s, but inside the step the clock reads the physics time
    // of 0.01 s.
    EXPECT_NEAR(times[0], 0.01f, 1e-7f);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-7f);
    // Runs two physics steps outside a frame: FixedUpdate goes from 1 to 3 calls while Update
    // stays at 1.
    StepFixed(2);
    EXPECT_EQ(r.fixedUpdates, 3);
    EXPECT_EQ(r.updates, 1);
    EXPECT_NEAR(Time::fixedTime(), 0.03f, 1e-6f);
    // Single steps carry scaled time with them, so the next frame (0.0467 s) owes one step only.
    StepFrames(1);
    EXPECT_EQ(r.fixedUpdates, 4);
}

TEST_F(Loop, PhasesAndHooksRunInFrameOrder) {
    std::vector<std::string> order;
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "Input"},
        {FramePhase::MainThreadWork, "MainThreadWork"},
        {FramePhase::BeforePhysicsStep, "BeforePhysicsStep"},
        {FramePhase::FixedFollowers, "FixedFollowers"},
        {FramePhase::FixedTweens, "FixedTweens"},
        {FramePhase::PhysicsSimulate, "PhysicsSimulate"},
        {FramePhase::PhysicsCallbacks, "PhysicsCallbacks"},
        {FramePhase::FixedRoutines, "FixedRoutines"},
        {FramePhase::FrameRoutines, "FrameRoutines"},
        {FramePhase::FrameTweens, "FrameTweens"},
        {FramePhase::Animators, "Animators"},
        {FramePhase::PreRender, "PreRender"},
        {FramePhase::EndOfFrameRoutines, "EndOfFrameRoutines"},
    };
    for (const auto& [phase, name] : phases) {
        std::string label = name;
        // The label is captured by value because the callback outlives this pass of the loop. The
        // vector is captured by reference so that all phases and hooks write into one list.
        world().AddPhaseCallback(phase, [&order, label] { order.push_back(label); });
    }
    auto& r = CreateObject("a").AddComponent<Recorder>();
    r.onHook = [&](Recorder&, const std::string& hook) { order.push_back(hook); };
    // A frame of 0.02 s owes exactly one physics step, so the physics phases appear once in the
    // list.
    SetFrameTime(0.02f);
    StepFrames(1);
    EXPECT_THAT(order, ElementsAre("Input", "MainThreadWork", "Start", "BeforePhysicsStep", "FixedUpdate",
                                   "FixedFollowers", "FixedTweens", "PhysicsSimulate", "PhysicsCallbacks",
                                   "FixedRoutines", "Update", "FrameRoutines", "FrameTweens", "Animators",
                                   "LateUpdate", "PreRender", "EndOfFrameRoutines", "OnEndOfFrame"));
    r.onHook = nullptr;  // `order` dies before the world's teardown hooks run
}

TEST_F(Loop, PhaseCallbacksCanBeRemovedEvenFromInsideAndThrowingOnesAreLogged) {
    int a = 0;
    int b = 0;
    PhaseHandle ha;
    // The handle is captured by reference because it is filled only when AddPhaseCallback returns;
    // a copy taken here would still be the empty one.
    ha = world().AddPhaseCallback(FramePhase::PreRender, [&] {
        ++a;
        world().RemovePhaseCallback(ha);
    });
    world().AddPhaseCallback(FramePhase::PreRender, [&] {
        ++b;
        throw std::runtime_error("oops");
    });
    StepFrames(3);
    EXPECT_EQ(a, 1);
    // Throwing does not unregister a callback: it runs again in all three frames.
    EXPECT_EQ(b, 3);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Frame callback: oops"));
}

// The list runs over its entries in place while callbacks add more; enough of them move the
// list's inner index, which the walk must survive.
TEST_F(Loop, PhaseCallbacksAddedFromInsideJoinFromTheNextFrame) {
    std::vector<int> order;
    int added = 0;
    bool adding = true;
    world().AddPhaseCallback(FramePhase::PreRender, [&] {
        order.push_back(0);
        if (!adding) return;
        // Cleared before adding, so the second frame does not add another 300.
        adding = false;
        for (int i = 0; i < 300; ++i) world().AddPhaseCallback(FramePhase::PreRender, [&added] { ++added; });
    });
    world().AddPhaseCallback(FramePhase::PreRender, [&] { order.push_back(1); });
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_EQ(added, 0);
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 0, 1}));
    // The whole batch first runs in the second frame, once per entry, behind the two original
    // callbacks.
    EXPECT_EQ(added, 300);
}

struct Counter {
    int value = 0;
};
// Takes the world in its constructor, where Counter takes nothing; Service has to be able to make
// both kinds.
struct NeedsWorld {
    explicit NeedsWorld(World& w) : world(&w) {}
    World* world;
};

TEST_F(Loop, ServicesAreMadeOnceAndDieWithTheWorld) {
    // FindService only looks and gives null for a service not made yet, while Service makes it on
    // first use.
    EXPECT_EQ(world().FindService<Counter>(), nullptr);
    world().Service<Counter>().value = 3;
    EXPECT_EQ(world().Service<Counter>().value, 3);
    EXPECT_EQ(world().Service<NeedsWorld>().world, &world());
    ResetWorld();
    EXPECT_EQ(world().FindService<Counter>(), nullptr);
    EXPECT_EQ(world().Service<Counter>().value, 0) << "the new world makes its own, whatever the old one answered";
    EXPECT_EQ(world().Service<NeedsWorld>().world, &world());
}

TEST_F(Loop, StateHashIsTheSameForTheSameStateAndChangesWithIt) {
    // Builds one fixed scene and returns its hash. Two results are comparable only if both runs
    // start from a fresh world, hence the reset between them.
    auto build = [this] {
        GameObject& a = CreateObject("a");
        a.transform().SetPosition({1, 2, 3});
        CreateObject("b", &a.transform()).SetActive(false);
        StepFrames(5);
        return world().ComputeStateHash();
    };
    const std::uint64_t first = build();
    ResetWorld();
    const std::uint64_t second = build();
    EXPECT_EQ(first, second);
    GameObject::Find("a")->transform().SetPosition({1, 2, 3.0001f});
    EXPECT_NE(world().ComputeStateHash(), second);
    GameObject::Find("a")->transform().SetPosition({1, 2, 3});
    // Moving the object back restores the earlier hash, so the hash depends on the present state
    // and not on the changes that led to it.
    EXPECT_EQ(world().ComputeStateHash(), second);
    int extra = 0;
    // The contributor holds a reference and reads the variable again at each computation, so
    // changing it from 0 to 1 is enough to change the hash.
    world().AddStateHashContributor([&](StateHasher& h) { h.AddInt(extra); });
    const std::uint64_t withContributor = world().ComputeStateHash();
    extra = 1;
    EXPECT_NE(world().ComputeStateHash(), withContributor);
}

}  // namespace
