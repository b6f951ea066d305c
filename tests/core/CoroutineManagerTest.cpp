/*
 * Exercises a shared host object that runs coroutines for callers who have no component of their
 * own. Routines are started and stopped by handle or by registered name, at once or after a delay,
 * and a frame counter shows how far each one ran. The host lives in the active scene, so the last
 * test loads scenes around it to see when it and its routines end.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/packages/CoroutineManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"

using Kelmor::Coroutines::CoroutineManager;

namespace {

// Adds `step` to the counter every frame, forever.
engine::Routine CountFrames(int* counter, int step) {
    for (;;) {
        *counter += step;
        // Adding before waiting means the start itself counts: after the start and two frames the
        // counter holds three steps. The counter must outlive the routine.
        co_await engine::NextFrame();
    }
}

// Calling this only creates the routine; the flag is set when a host starts it. The co_return is
// what makes the function a coroutine.
engine::Routine SetFlag(bool* flag) {
    *flag = true;
    co_return;
}

class CoroutineManagerTest : public engine::testing::WorldTest {
protected:
    // The name is bound to this one host, so a host made later needs its own registration.
    void RegisterCounter(CoroutineManager& host) {
        engine::RegisterRoutine<int>(host, "Count", std::function<engine::Routine(int)>([this](int step) {
                                         return CountFrames(&counter, step);
                                     }));
    }
    int counter = 0;
};

TEST_F(CoroutineManagerTest, FirstUseMakesOneHostThatLaterUsesShare) {
    CoroutineManager& host = CoroutineManager::Instance();
    EXPECT_EQ(&CoroutineManager::Instance(), &host);
    EXPECT_EQ(engine::GameObject::Find("[CoroutineManager]"), &host.gameObject());
    EXPECT_EQ(engine::Object::FindObjectsOfType<CoroutineManager>().size(), 1u);
    EXPECT_EQ(host.gameObject().scene(), world().activeScene()) << "not kept across scene loads";
}

TEST_F(CoroutineManagerTest, DelaysRunOnRealTimeWhileTheGameIsPaused) {
    bool started = false;
    CoroutineManager::Instance().StartExternalCoroutineDelayed(SetFlag(&started), 0.5f);
    // Stopped after the delay was scheduled: a delay on game time would not end now, yet 0.45 s
    // plus 0.1 s still passes the 0.5 s mark.
    SetTimeScale(0.0f);
    StepSeconds(0.45);
    EXPECT_FALSE(started);
    StepSeconds(0.1);
    EXPECT_TRUE(started);
}

TEST_F(CoroutineManagerTest, StartsAndStopsByHandleAndByName) {
    CoroutineManager& host = CoroutineManager::Instance();
    RegisterCounter(host);

    const engine::RoutineHandle byObject = host.StartExternalCoroutine(CountFrames(&counter, 1));
    EXPECT_EQ(counter, 1) << "the first segment runs at once";
    host.StopExternalCoroutineDelayed(byObject, 0.5f);
    StepSeconds(0.25);
    EXPECT_TRUE(byObject.IsRunning());
    StepSeconds(0.3);
    EXPECT_FALSE(byObject.IsRunning());

    counter = 0;
    host.StartExternalCoroutine("Count", 100);
    // One segment at the start and one in each of two frames, at 100 a step, make 300.
    StepFrames(2);
    EXPECT_EQ(counter, 300);
    host.StopExternalCoroutine("Count");
    StepFrames(2);
    EXPECT_EQ(counter, 300);

    counter = 0;
    // This handle covers only the wait, so the routine has to be stopped by name afterwards. The
    // delayed start from a routine object further down differs: its handle stops the started
    // routine too.
    const engine::RoutineHandle wait = host.StartExternalCoroutineDelayed("Count", 10, 0.5f);
    StepSeconds(0.4);
    EXPECT_EQ(counter, 0);
    StepSeconds(0.2);
    EXPECT_GT(counter, 0);
    EXPECT_FALSE(wait.IsRunning()) << "the wait ended; the routine runs under its name";
    host.StopExternalCoroutine("Count");

    counter = 0;
    const engine::RoutineHandle delayed = host.StartExternalCoroutineDelayed(CountFrames(&counter, 1), 0.5f);
    StepSeconds(0.6);
    EXPECT_GT(counter, 0);
    const int reached = counter;
    host.StopExternalCoroutine(delayed);
    StepFrames(2);
    EXPECT_EQ(counter, reached) << "the delayed start's handle covers the routine it started";
}

TEST_F(CoroutineManagerTest, AHostGoneWithItsSceneIsMadeAnewOnNextUse) {
    RegisterScene("Menu", [](engine::Scene) {});
    RegisterScene("Race", [](engine::Scene) {});
    RegisterScene("Scenery", [](engine::Scene) {});
    world().LoadScene("Menu");
    CoroutineManager& first = CoroutineManager::Instance();
    engine::Ref<CoroutineManager> firstRef = &first;
    first.StartExternalCoroutine(CountFrames(&counter, 1));

    world().LoadScene("Scenery", engine::LoadSceneMode::Additive);
    StepFrames(2);
    EXPECT_TRUE(firstRef) << "an additive load leaves the host alone";
    EXPECT_EQ(&CoroutineManager::Instance(), &first);

    // A normal load replaces Menu, the scene that owns the host, so the host goes with it.
    world().LoadScene("Race");
    StepFrames();
    EXPECT_FALSE(firstRef);
    const int reached = counter;
    StepFrames(3);
    EXPECT_EQ(counter, reached) << "routines end with their host";

    CoroutineManager& second = CoroutineManager::Instance();
    EXPECT_EQ(second.gameObject().scene(), world().activeScene());
    // The registration made the name known to this host only, so it is needed before the start by
    // name.
    RegisterCounter(second);
    second.StartExternalCoroutine("Count", 1);
    StepFrames(2);
    EXPECT_EQ(counter, reached + 3);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

}  // namespace
