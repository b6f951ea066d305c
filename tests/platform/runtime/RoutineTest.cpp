/*
 * Runs coroutines on a component and checks in which frame, and at which point of the frame, they
 * resume, end or are stopped; delayed and repeating calls get the same treatment. Small routines
 * append text to the fixture's trace, mostly stamped with the frame count, and a test compares the
 * whole trace, so order and timing are checked together. The tests drive the clock themselves by
 * stepping frames or physics steps. Routines hold raw pointers to traces, flags and counters, so
 * those must outlive the routine. Tests that loop over cases reset the world and clear the trace
 * first, which restarts the frame numbers.
 */
#include "platform/runtime/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Invoke.h"
#include "platform/runtime/World.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using namespace engine;
using Trace = std::vector<std::string>;

// Logs its Update and LateUpdate, so a trace shows where in the frame a routine resumed.
class Host : public Component {
public:
    // Stays null on a host added directly with AddComponent. That works only while traceHooks is
    // off, because the hooks dereference it without a check.
    Trace* trace = nullptr;
    // Off by default, so that traces hold only what the routines write unless a test asks for the
    // frame's hooks as well.
    bool traceHooks = false;

protected:
    void Update() override {
        if (traceHooks) trace->push_back("update");
    }
    void LateUpdate() override {
        if (traceHooks) trace->push_back("late");
    }
};

// Counts destructions, to see that stopping a routine runs its locals' destructors.
struct Guard {
    // Points at a counter in the test body. The counter must still exist when the routine's frame
    // is destroyed, since the destructor writes through it.
    int* destroyed;
    explicit Guard(int* d) : destroyed(d) {}
    // Copying is ruled out so that one routine accounts for exactly one count.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { ++*destroyed; }
};

// Stamps an entry with the current frame: "r" in frame 1 becomes "r@1". The number is read at the
// moment of the call, so it tells when a segment ran, not when its routine was started.
std::string FrameMark(std::string_view what) { return std::string(what) + "@" + std::to_string(Time::frameCount()); }

class RoutineTest : public engine::testing::WorldTest {
protected:
    // Wires the host to the fixture's trace before handing it out, so a test can switch traceHooks
    // on at any later point.
    Host& MakeHost(std::string_view name = "Host") {
        Host& host = CreateObject(name).AddComponent<Host>();
        host.trace = &trace;
        return host;
    }
    Trace trace;
};

// Writes one mark per frame and the end mark one frame after the last. With 2 steps, started in
// frame 1, it gives "r@1", "r@2", "r end@3"; with 0 steps it would end without pausing. The tag is
// taken by value because the coroutine frame then owns it, and a temporary passed by the caller
// would be gone at the first resumption.
Routine Marks(Trace* trace, std::string tag, int steps) {
    for (int i = 0; i < steps; ++i) {
        trace->push_back(FrameMark(tag));
        co_await NextFrame();
    }
    trace->push_back(FrameMark(tag + " end"));
}

TEST_F(RoutineTest, FirstSegmentRunsInsideStartThenNextFrameAfterUpdate) {
    Host& host = MakeHost();
    // Moves to frame 1 before hook tracing is switched on, so this frame's hooks stay out of the
    // trace.
    StepFrames(1);
    host.traceHooks = true;
    RoutineHandle handle = host.StartRoutine(Marks(&trace, "r", 2));
    EXPECT_EQ(trace, (Trace{"r@1"}));  // before the start call returned
    EXPECT_TRUE(handle);
    StepFrames(2);
    // In both frames the routine's mark falls between "update" and "late", which places
    // NextFrame's resumption after Update and before LateUpdate.
    EXPECT_EQ(trace, (Trace{"r@1", "update", "r@2", "late", "update", "r end@3", "late"}));
    EXPECT_FALSE(handle);
    // A finished routine's handle compares equal to one that never referred to a routine, so the
    // two cannot be told apart afterwards.
    EXPECT_EQ(handle, RoutineHandle());
}

// Picks the clock at run time so that one routine serves both kinds of wait; the mark carries only
// the frame of resumption.
Routine WaitSeconds(Trace* trace, float seconds, bool realtime) {
    if (realtime) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    trace->push_back(FrameMark("done"));
}

// Frames of 0.25 s: the routine resumes in the first frame whose clock reaches start + N.
TEST_F(RoutineTest, TimedWaitsResumeInTheFirstFrameReachingTheirTime) {
    struct Case {
        float seconds;
        bool realtime;
        int frame;  // started in frame 1
    };
    // The clock stands at 0.25 when the wait begins. A wait of 0.5 is due at 0.75, which frame 3
    // hits exactly; 0.6 is due at 0.85, which frame 3 misses and frame 4 (1.0) passes. Zero and
    // negative waits still give up the current frame and resume in frame 2.
    const Case cases[] = {{0.5f, false, 3},  {0.6f, false, 4}, {0.0f, false, 2}, {-1.0f, false, 2},
                          {0.75f, true, 4},  {0.1f, true, 2}};
    for (const Case& c : cases) {
        ResetWorld();
        trace.clear();
        SetFrameTime(0.25f);
        Host& host = MakeHost();
        StepFrames(1);
        host.StartRoutine(WaitSeconds(&trace, c.seconds, c.realtime));
        StepFrames(5);
        EXPECT_EQ(trace, (Trace{"done@" + std::to_string(c.frame)})) << c.seconds << (c.realtime ? " real" : "");
    }
}

// Both routines wait 0.5 s from frame 0. The real clock gets there in frame 2, while the scaled
// clock stands at 0 through frame 10. Once the scale is back at 1, frames 11 and 12 add 0.25 each,
// so the scaled wait ends in frame 12: held time is neither counted nor made up.
TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsOnly) {
    SetFrameTime(0.25f);
    Host& host = MakeHost();
    host.StartRoutine(WaitSeconds(&trace, 0.5f, false));
    host.StartRoutine(WaitSeconds(&trace, 0.5f, true));
    SetTimeScale(0.0f);
    StepFrames(10);
    EXPECT_EQ(trace, (Trace{"done@2"}));
    SetTimeScale(1.0f);
    StepFrames(2);
    EXPECT_EQ(trace, (Trace{"done@2", "done@12"}));
}

// The wait object is const and awaited twice, so the count of frames left cannot be kept by
// changing it. Each await has to count its full number again: 3 frames from frame 0 ends in frame
// 3, and 3 more in frame 6.
Routine CountFrames(Trace* trace, int frames) {
    const WaitFrames wait(frames);
    co_await wait;
    trace->push_back(FrameMark("first"));
    co_await wait;  // the same wait object again
    trace->push_back(FrameMark("second"));
}

TEST_F(RoutineTest, WaitFramesAndReusedWaitObjects) {
    Host& host = MakeHost();
    host.StartRoutine(CountFrames(&trace, 3));
    StepFrames(7);
    EXPECT_EQ(trace, (Trace{"first@3", "second@6"}));
}

// Waits for the flag by either predicate wait and counts each evaluation through the pointer, so a
// caller can check how often the engine asks. The lambda copies the pointers, not what they point
// at, so changes the test makes later are seen.
Routine UntilFlag(Trace* trace, const bool* flag, int* tests, bool whileMode) {
    auto test = [=] {
        ++*tests;
        return *flag;
    };
    if (whileMode) {
        // WaitWhile pauses as long as its predicate holds, so the test is negated here. Both modes
        // then wait for the same thing and must give equal traces and counts.
        const WaitWhile failing([=] { return !test(); });
        co_await failing;
    } else {
        co_await WaitUntil(test);
    }
    trace->push_back(FrameMark("through"));
}

// The predicate is tested at once when the wait begins, then once per frame.
TEST_F(RoutineTest, PredicateWaitsTestAtOnceThenOncePerFrame) {
    for (bool whileMode : {false, true}) {
        ResetWorld();
        trace.clear();
        Host& host = MakeHost();
        bool flag = true;
        int tests = 0;
        host.StartRoutine(UntilFlag(&trace, &flag, &tests, whileMode));
        EXPECT_EQ(trace, (Trace{"through@0"}));  // already true: no pause
        EXPECT_EQ(tests, 1);

        trace.clear();
        flag = false;
        tests = 0;
        host.StartRoutine(UntilFlag(&trace, &flag, &tests, whileMode));
        StepFrames(3);
        // One evaluation when the wait begins plus one in each of frames 1 to 3.
        EXPECT_EQ(tests, 4);
        flag = true;
        StepFrames(2);
        EXPECT_EQ(trace, (Trace{"through@4"}));
        // Frame 4 makes the fifth evaluation and ends the wait. Frame 5 adds none, so a completed
        // wait's predicate is not called again.
        EXPECT_EQ(tests, 5);
    }
}

// Waits for a physics step twice and then for the end of the frame. The first mark also records
// whether the fixed-step flag is set while the routine is being resumed.
Routine FixedThenEnd(Trace* trace) {
    co_await WaitForFixedUpdate();
    trace->push_back(std::string("fixed in step: ") + (Time::inFixedTimeStep() ? "yes" : "no"));
    co_await WaitForFixedUpdate();
    trace->push_back("fixed again");
    co_await WaitForEndOfFrame();
    trace->push_back("end of frame");
}

TEST_F(RoutineTest, PhysicsStepAndEndOfFrameWaits) {
    // Frame time and fixed step are made equal, so that a stepped frame contains one physics step
    // and the second fixed wait ends in it.
    SetFrameTime(0.02f);
    SetFixedDeltaTime(0.02f);
    Host& host = MakeHost();
    host.StartRoutine(FixedThenEnd(&trace));
    StepFixed(1);  // a physics step alone resumes it
    EXPECT_EQ(trace, (Trace{"fixed in step: yes"}));
    host.traceHooks = true;
    StepFrames(1);  // one step in this frame, then the end of frame
    // The expected order is the frame's own: physics step, Update, LateUpdate, end of frame. The
    // end-of-frame wait begun in the physics step is served in that same frame.
    EXPECT_EQ(trace, (Trace{"fixed in step: yes", "fixed again", "update", "late", "end of frame"}));
}

// Can fail after its wait rather than at the start, so the exception has to travel from a resumed
// inner routine to the parent that is suspended on it.
Routine Inner(Trace* trace, int frames, bool fail) {
    trace->push_back(FrameMark("inner start"));
    co_await WaitFrames(frames);
    if (fail) throw std::runtime_error("inner failed");
    trace->push_back(FrameMark("inner end"));
}

Routine Outer(Trace* trace, bool fail) {
    trace->push_back(FrameMark("outer start"));
    // The try block encloses the co_await, because the inner routine's exception is rethrown there
    // when the parent resumes.
    try {
        co_await Inner(trace, 2, fail);
    } catch (const std::exception& e) {
        trace->push_back(std::string("caught ") + e.what());
    }
    trace->push_back(FrameMark("outer resumed"));
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndResumesItsParentAtOnce) {
    Host& host = MakeHost();
    host.StartRoutine(Outer(&trace, false));
    // Started after the outer routine to show ordering: in frame 2 the inner end and the outer's
    // resumption both come before "other@2", so the parent does not wait for another pass.
    host.StartRoutine(Marks(&trace, "other", 3));
    StepFrames(3);
    EXPECT_EQ(trace, (Trace{"outer start@0", "inner start@0", "other@0", "other@1", "inner end@2",
                            "outer resumed@2", "other@2", "other end@3"}));
    trace.clear();
    host.StartRoutine(Outer(&trace, true));
    StepFrames(3);
    // Started in frame 3, the inner routine throws two frames later, in frame 5, and the parent
    // goes on in that frame.
    EXPECT_EQ(trace, (Trace{"outer start@3", "inner start@3", "caught inner failed", "outer resumed@5"}));
    // An exception that the parent catches counts as handled and leaves no error in the log.
    EXPECT_EQ(log().ErrorCount(), 0u);
}

Routine AwaitHandle(Trace* trace, RoutineHandle other) {
    co_await other;
    trace->push_back(FrameMark("waiter resumed"));
}

// Ends only by being stopped. The guard is built in the first segment, before the first wait, so a
// stopped routine raises the counter by one, while a routine that never began leaves it alone.
Routine Forever(Trace* trace, int* destroyed) {
    Guard guard(destroyed);
    for (;;) {
        co_await NextFrame();
        trace->push_back(FrameMark("tick"));
    }
}

// A routine awaiting another one resumes in the same pass, right after it ends or is stopped,
// ahead of routines that started later.
TEST_F(RoutineTest, AwaitingAnotherRoutineResumesRightAfterItEndsOrStops) {
    Host& a = MakeHost("A");
    Host& b = MakeHost("B");
    RoutineHandle inner = b.StartRoutine(Marks(&trace, "inner", 2));
    // The waiter lives on another host than the routine it waits for, so the link works across
    // components.
    a.StartRoutine(AwaitHandle(&trace, inner));
    b.StartRoutine(Marks(&trace, "later", 3));
    StepFrames(2);
    EXPECT_EQ(trace, (Trace{"inner@0", "later@0", "inner@1", "later@1", "inner end@2", "waiter resumed@2",
                            "later@2"}));

    trace.clear();
    int destroyed = 0;
    RoutineHandle endless = b.StartRoutine(Forever(&trace, &destroyed));
    a.StartRoutine(AwaitHandle(&trace, endless));
    StepFrames(1);
    // Stopping resumes the waiter inside this call: "waiter resumed@3" is in the trace without a
    // further step.
    b.StopRoutine(endless);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(trace, (Trace{"later end@3", "tick@3", "waiter resumed@3"}));
    // Awaiting a finished routine goes straight on.
    trace.clear();
    a.StartRoutine(AwaitHandle(&trace, endless));
    EXPECT_EQ(trace, (Trace{"waiter resumed@3"}));
}

// The order of starting decides, not the host. The two routines on "Second" do not run together;
// the one on "First" started between them and resumes between them.
TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyStarted) {
    Host& first = MakeHost("First");
    Host& second = MakeHost("Second");
    second.StartRoutine(Marks(&trace, "s1", 1));
    first.StartRoutine(Marks(&trace, "f1", 1));
    second.StartRoutine(Marks(&trace, "s2", 1));
    trace.clear();
    StepFrames(1);
    EXPECT_EQ(trace, (Trace{"s1 end@1", "f1 end@1", "s2 end@1"}));
}

// Disable, deactivation and destruction stop a host's routines for good: the pending wait never
// completes, nothing after it runs, and the frame's locals are destroyed.
TEST_F(RoutineTest, HaltingTheHostStopsItsRoutinesForGood) {
    enum class Halt { Disable, DeactivateObject, DeactivateParent, Destroy };
    for (Halt halt : {Halt::Disable, Halt::DeactivateObject, Halt::DeactivateParent, Halt::Destroy}) {
        ResetWorld();
        trace.clear();
        GameObject& parent = CreateObject("Parent");
        // The host sits below a parent so that one case can switch it off from above, without
        // touching the host or its own object.
        Host& host = CreateObject("Child", &parent.transform()).AddComponent<Host>();
        Host& bystander = MakeHost("Bystander");
        int destroyed = 0;
        int otherDestroyed = 0;
        RoutineHandle handle = host.StartRoutine(Forever(&trace, &destroyed));
        bystander.StartRoutine(Forever(&trace, &otherDestroyed));
        StepFrames(1);
        switch (halt) {
            case Halt::Disable: host.SetEnabled(false); break;
            case Halt::DeactivateObject: host.gameObject().SetActive(false); break;
            case Halt::DeactivateParent: parent.SetActive(false); break;
            case Halt::Destroy: Object::Destroy(host.gameObject()); break;
        }
        StepFrames(1);  // a destroyed host goes at the end of this frame
        // Remembers where the trace ends after frame 2, so that the count below looks only at
        // entries written after the halt.
        const std::size_t ticks = trace.size();
        EXPECT_FALSE(handle);
        EXPECT_EQ(destroyed, 1);
        if (halt != Halt::Destroy) {
            // Coming back does not revive the routine.
            host.SetEnabled(true);
            host.gameObject().SetActive(true);
            // Undoes all three kinds of halt in each of these cases, which leaves the host fully
            // active again whichever was used. The destroyed host is skipped because it no longer
            // exists.
            parent.SetActive(true);
        }
        StepFrames(3);
        // The next steps are frames 3 to 5, and each running routine writes "tick@3" once. A count
        // of 1 is therefore the bystander alone; a revived host routine would make it 2.
        const auto hostTicks = std::count(trace.begin() + static_cast<std::ptrdiff_t>(ticks), trace.end(), "tick@3");
        EXPECT_EQ(hostTicks, 1) << "only the bystander ticks on";
        EXPECT_EQ(otherDestroyed, 0);
        bystander.StopAllRoutines();  // its guard counts into this iteration's local
        EXPECT_EQ(otherDestroyed, 1);
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndReturnsAnEmptyHandle) {
    Host& host = MakeHost("Sleeper");
    host.gameObject().SetActive(false);
    int destroyed = 0;
    RoutineHandle handle = host.StartRoutine(Forever(&trace, &destroyed));
    EXPECT_FALSE(handle);
    EXPECT_EQ(destroyed, 0);  // the routine never began, so its guard was never made
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Routine could not be started because the object 'Sleeper' is inactive"));
    StepFrames(2);
    EXPECT_TRUE(trace.empty());
}

// Not a coroutine itself: it has no co_await and simply hands on the Routine that Marks returns.
// The 100 steps keep it running until a test stops it.
Routine NamedRoutine(Trace* trace, std::string tag) { return Marks(trace, std::move(tag), 100); }

TEST_F(RoutineTest, StopByHandleNameOrAll) {
    Host& host = MakeHost();
    Host& other = MakeHost("Other");
    int destroyed = 0;
    RoutineHandle a = host.StartRoutine(Forever(&trace, &destroyed));
    RoutineHandle b = host.StartRoutine(Forever(&trace, &destroyed));
    RegisterRoutine(host, "spin", [this] { return NamedRoutine(&trace, "spin"); });
    // The std::function type is spelled out to give the registration its int parameter. The start
    // call below passes a std::any holding an int to match.
    RegisterRoutine(host, "count", std::function<Routine(int)>([this](int n) { return Marks(&trace, "count", n); }));
    RoutineHandle spin1 = host.StartRoutine("spin");
    RoutineHandle spin2 = host.StartRoutine("spin");
    RoutineHandle counted = StartRoutine(host, "count", std::any(2));
    EXPECT_TRUE(spin1 && spin2 && counted);
    other.StopRoutine(a);  // not its routine
    EXPECT_TRUE(a);
    host.StopRoutine(a);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    // Stopping by name ends both running "spin" routines, not just the latest, and leaves "count"
    // alone.
    host.StopRoutine("spin");
    EXPECT_FALSE(spin1 || spin2);
    EXPECT_TRUE(counted);
    host.StopAllRoutines();
    EXPECT_FALSE(b || counted);
    // Routine a was stopped by handle and b by StopAllRoutines; each destroyed its own guard.
    EXPECT_EQ(destroyed, 2);
    host.StopRoutine(a);  // stopping a finished routine does nothing
    EXPECT_FALSE(host.StartRoutine("missing"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Routine 'missing' could not be started: no routine of that name on 'Host'"));
}

// Throws only after a wait, so the error arises while the world is resuming routines and not
// inside the StartRoutine call.
Routine Throws(Trace* trace) {
    trace->push_back("before");
    co_await NextFrame();
    throw std::runtime_error("bad state");
}

TEST_F(RoutineTest, ThrowingRoutineEndsAndIsLogged) {
    Host& host = MakeHost("Thrower");
    RoutineHandle handle = host.StartRoutine(Throws(&trace));
    host.StartRoutine(Marks(&trace, "other", 2));
    StepFrames(3);
    EXPECT_FALSE(handle);
    // The routine started after the throwing one still resumes in frame 1 and runs to its end, so
    // one failure does not cut the pass short.
    EXPECT_EQ(trace, (Trace{"before", "other@0", "other@1", "other end@2"}));
    ASSERT_EQ(log().ErrorCount(), 1u);
    // The object is called "Thrower", yet the message says "Host": this log line names the
    // component's class, not its object.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Routine error in Host: bad state"));
}

// Halts its host from within its own segment. A running segment cannot be cut off, so the code up
// to the next co_await still runs, and the halt takes effect at that point.
Routine DisablesItsHost(Trace* trace, Host* host, bool destroy) {
    co_await NextFrame();
    if (destroy) {
        Object::Destroy(host->gameObject());
    } else {
        host->SetEnabled(false);
    }
    trace->push_back("same segment goes on");
    if (destroy) {
        co_await NextFrame();  // the host goes at the end of this frame
    } else {
        const WaitUntil already([] { return true; });
        co_await already;  // ends here, though the wait would not pause
    }
    trace->push_back("never");
}

TEST_F(RoutineTest, RoutineHaltingItsOwnHostEndsAtItsNextSuspension) {
    for (bool destroy : {false, true}) {
        ResetWorld();
        trace.clear();
        Host& host = MakeHost();
        RoutineHandle handle = host.StartRoutine(DisablesItsHost(&trace, &host, destroy));
        StepFrames(3);
        EXPECT_EQ(trace, (Trace{"same segment goes on"})) << destroy;
        EXPECT_FALSE(handle);
    }
}

enum class Doomed { Host, HostObject, Parent };
enum class ThenWait { EndOfFrame, NextFrame, Seconds, Fixed };

// Combines three ways of destroying the host with four waits. The parent case needs a host that
// has a parent, since the pointer is used unchecked.
Routine DestroysItsHostThenWaits(Trace* trace, Host* host, Doomed doomed, ThenWait wait) {
    co_await NextFrame();
    switch (doomed) {
        case Doomed::Host: Object::Destroy(*host); break;
        case Doomed::HostObject: Object::Destroy(host->gameObject()); break;
        case Doomed::Parent: Object::Destroy(host->transform().parent()->gameObject()); break;
    }
    trace->push_back("same segment goes on");
    switch (wait) {
        // The tightest case: destroyed objects also go at the end of the frame, and the routine
        // must not be resumed there first.
        case ThenWait::EndOfFrame: co_await WaitForEndOfFrame(); break;
        case ThenWait::NextFrame: co_await NextFrame(); break;
        // A wait of zero seconds still suspends, so the routine ends here as well.
        case ThenWait::Seconds: co_await WaitForSeconds(0.0f); break;
        case ThenWait::Fixed: co_await WaitForFixedUpdate(); break;
    }
    trace->push_back("never");
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnHostEndsAtItsNextSuspensionWhateverItWaitsFor) {
    for (Doomed doomed : {Doomed::Host, Doomed::HostObject, Doomed::Parent}) {
        for (ThenWait wait : {ThenWait::EndOfFrame, ThenWait::NextFrame, ThenWait::Seconds, ThenWait::Fixed}) {
            SCOPED_TRACE(::testing::Message() << "doomed " << static_cast<int>(doomed) << ", wait " << static_cast<int>(wait));
            ResetWorld();
            trace.clear();
            GameObject& parent = CreateObject("Parent");
            Host& host = CreateObject("Host", &parent.transform()).AddComponent<Host>();
            RoutineHandle handle = host.StartRoutine(DestroysItsHostThenWaits(&trace, &host, doomed, wait));
            StepFrames(3);
            EXPECT_EQ(trace, (Trace{"same segment goes on"}));
            EXPECT_FALSE(handle);
        }
    }
}

TEST_F(RoutineTest, ALaterDestroyOfTheHostLetsTheRoutineRunUntilThen) {
    Host& host = MakeHost();
    int destroyed = 0;
    RoutineHandle handle = host.StartRoutine(Forever(&trace, &destroyed));
    // Ends the component alone, after a delay. Until then the routine keeps its normal life: it
    // still runs after frame 1 and is gone, with its guard destroyed, by frame 4.
    Object::Destroy(host, 0.05f);
    StepFrames(1);
    EXPECT_TRUE(handle) << "the host stays for three more frames";
    StepFrames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(destroyed, 1);
}

Routine AwaitTask(Trace* trace, Task<int> task) {
    co_await task;
    // The result is read from the task after awaiting it, so awaiting from a routine does not use
    // the task up.
    trace->push_back(FrameMark("task result " + std::to_string(task.Result())));
}

// Yields twice, so a call made in frame 0 has its result in frame 2, and the awaiting routine sees
// it in that same frame.
Task<int> SlowNumber() {
    co_await Task<>::Yield();
    co_await Task<>::Yield();
    co_return 42;
}

Routine AwaitLoad(Trace* trace, AsyncOperation operation) {
    co_await operation;
    trace->push_back(FrameMark("loaded"));
}

TEST_F(RoutineTest, RoutinesAwaitTasksAndBackgroundOperations) {
    Host& host = MakeHost();
    host.StartRoutine(AwaitTask(&trace, SlowNumber()));
    StepFrames(3);
    EXPECT_EQ(trace, (Trace{"task result 42@2"}));

    trace.clear();
    RegisterScene("Level", [](Scene) { GameObject::Create("Level Root"); });
    SetSceneLoadFrames(2);
    // Additive, because a single load would unload the scene the host lives in and stop the
    // waiting routine with it.
    AsyncOperation load = world().LoadSceneAsync("Level", LoadSceneMode::Additive);
    host.StartRoutine(AwaitLoad(&trace, load));
    // Gives up after 10 frames, so a load that never completes fails the test instead of hanging
    // it.
    EXPECT_TRUE(StepUntil([&] { return !trace.empty(); }, 10));
    EXPECT_TRUE(load.isDone());
    EXPECT_NE(GameObject::Find("Level Root"), nullptr);
}

TEST_F(RoutineTest, DelayedCallsInScaledAndUnscaledTime) {
    SetFrameTime(0.25f);
    Host& host = MakeHost();
    Invoke(host, [&] { trace.push_back(FrameMark("scaled")); }, 0.5f);
    Invoke(host, "real", [&] { trace.push_back(FrameMark("unscaled")); }, 0.5f, TimeMode::Unscaled);
    // Set after both calls were scheduled, so the scale in force later governs the scaled one. It
    // gains nothing in frames 1 to 3, then 0.25 in each of frames 4 and 5, and is made at 0.5 in
    // frame 5.
    SetTimeScale(0.0f);
    StepFrames(3);
    EXPECT_EQ(trace, (Trace{"unscaled@2"}));
    EXPECT_TRUE(IsInvoking(host));
    EXPECT_FALSE(IsInvoking(host, "real"));
    SetTimeScale(1.0f);
    StepFrames(2);
    EXPECT_EQ(trace, (Trace{"unscaled@2", "scaled@5"}));

    // A host disabled before the time comes never makes the call.
    trace.clear();
    Invoke(host, [&] { trace.push_back("late call"); }, 0.25f);
    // Off and on again before a frame passes: the call is dropped by the disabling itself, not by
    // the host being disabled when the time comes.
    host.SetEnabled(false);
    host.SetEnabled(true);
    StepFrames(3);
    EXPECT_TRUE(trace.empty());
}

TEST_F(RoutineTest, RepeatingCallsKeepTheirScheduleAndCancel) {
    SetFrameTime(0.1f);
    Host& host = MakeHost();
    std::vector<int> frames;
    int failures = 0;
    InvokeRepeating(host, "tick", [&] { frames.push_back(Time::frameCount()); }, 0.25f, 0.3f);
    InvokeRepeating(host, "fail", [&] {
        ++failures;
        throw std::runtime_error("tick failed");
    }, 0.0f, 0.5f);
    StepFrames(12);
    // Due at 0.25, 0.55, 0.85, 1.15: frames whose clock (0.1 per frame) first reaches each.
    EXPECT_EQ(frames, (std::vector<int>{3, 6, 9, 12}));
    EXPECT_EQ(failures, 3);  // 0, 0.5, 1.0: an error does not end the repetition
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Invoke error in Host: tick failed"));
    CancelInvoke(host, "tick");
    EXPECT_FALSE(IsInvoking(host, "tick"));
    EXPECT_TRUE(IsInvoking(host, "fail"));
    StepFrames(6);
    // The cancelled "tick" would have been due next at 1.45, in frame 15. These steps reach frame
    // 18, so an unchanged count proves the cancellation.
    EXPECT_EQ(frames.size(), 4u);
    CancelInvoke(host);
    EXPECT_FALSE(IsInvoking(host));
    // A repeat rate of zero is refused when scheduling: the call returns false and logs an error.
    EXPECT_FALSE(InvokeRepeating(host, "bad", [] {}, 0.0f, 0.0f));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "InvokeRepeating 'bad' needs a repeat rate above 0"));
}

}  // namespace
