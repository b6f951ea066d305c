/*
 * Checks when coroutine tasks start, pause, resume and end, with frames stepped by hand. Small
 * coroutines push lines into a Trace, often stamped with the frame number, and the tests compare
 * the whole trace, so both order and frame are pinned. A body runs inside its call up to the first
 * real wait, and later parts run as StepFrames advances the world or as a completion source
 * settles. Results, errors and cancellation travel from an awaited task to the one awaiting it.
 * The later tests end the waits from outside, through tokens, destroyed objects and world
 * teardown.
 */
#include "platform/runtime/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/TaskScheduler.h"
#include "platform/runtime/World.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using namespace engine;
using Trace = std::vector<std::string>;

// The frame number is read when the mark is made, so a mark tells when its line ran, not when the
// work was queued: an Update in frame 3 gives "update@3".
std::string FrameMark(std::string_view what) { return std::string(what) + "@" + std::to_string(Time::frameCount()); }

// Logs its Update, so a trace shows that continuations run before it in the frame.
class Ticker : public Component {
public:
    // Must be set before the first frame is stepped, since Update writes through it without a null
    // test.
    Trace* trace = nullptr;

protected:
    void Update() override { trace->push_back(FrameMark("update")); }
};

// Placed in a coroutine body as a local, it counts how often that body's locals are destroyed,
// whether the body ran to its end or was dropped at a wait.
struct Guard {
    int* destroyed;
    explicit Guard(int* d) : destroyed(d) {}
    // A copy would add its own destruction to the count, and the tests expect exactly 1.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { ++*destroyed; }
};

class TaskTest : public engine::testing::WorldTest {
protected:
    // The fixed step turns delays into frame numbers: 200 ms end in frame 2, and 250 ms, falling
    // between frames 2 and 3, end in frame 3.
    void SetUp() override { SetFrameTime(0.1f); }
    Trace trace;
};

Task<> DelayThenYield(Trace* trace, int ms) {
    trace->push_back(FrameMark("start"));
    co_await Task<>::Delay(ms);
    trace->push_back(FrameMark("after delay"));
    co_await Task<>::Yield();
    trace->push_back(FrameMark("after yield"));
}

// Frames of 0.1 s: 250 ms of real time have passed in frame 3, where the task resumes in the
// main-thread-work phase, before Update.
TEST_F(TaskTest, BodyStartsAtOnceAndResumesInTheMainThreadWorkPhase) {
    CreateObject().AddComponent<Ticker>().trace = &trace;
    Task<> task = DelayThenYield(&trace, 250);
    // No frame has been stepped yet, so "start@0" can only come from the call itself.
    EXPECT_EQ(trace, (Trace{"start@0"}));
    EXPECT_FALSE(task.IsCompleted());
    StepFrames(4);
    EXPECT_EQ(trace, (Trace{"start@0", "update@1", "update@2", "after delay@3", "update@3", "after yield@4",
                            "update@4"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, DelayCountsRealTimeWhateverTheTimeScale) {
    SetTimeScale(0.0f);
    DelayThenYield(&trace, 200);  // fire and forget: the body goes on without its Task
    StepFrames(2);
    EXPECT_EQ(trace, (Trace{"start@0", "after delay@2"}));
    trace.clear();
    DelayThenYield(&trace, 0);  // no wait at all
    // Still frame 2, with no step after the call: a delay of 0 does not suspend, so both marks are
    // made before the call returns.
    EXPECT_EQ(trace, (Trace{"start@2", "after delay@2"}));
}

// With yields at 0 the body reaches co_return inside the call, and the caller gets a task that is
// already complete. Otherwise it finishes in the frame that many steps later.
Task<int> Number(int value, int yields) {
    for (int i = 0; i < yields; ++i) co_await Task<>::Yield();
    co_return value;
}

Task<int> Sum(Trace* trace) {
    const int a = co_await Number(2, 0);  // already done: no pause
    trace->push_back(FrameMark("a"));
    // The two yields resume in frames 1 and 2, and Sum goes on in the same frame in which Number
    // finishes, hence "b@2" and not "b@3".
    const int b = co_await Number(40, 2);
    trace->push_back(FrameMark("b"));
    co_return a + b;
}

TEST_F(TaskTest, AwaitingAnotherTaskPassesItsResultOn) {
    Task<int> sum = Sum(&trace);
    EXPECT_EQ(sum.Result(), 0);  // not done yet: the default
    StepFrames(3);
    EXPECT_EQ(trace, (Trace{"a@0", "b@2"}));
    EXPECT_EQ(sum.Result(), 42);
}

// The wait of 10000 ms would take 100 frames, far more than the tests step, so it ends only by
// cancellation or teardown. The token is taken by value and lives in the coroutine frame, while
// trace and destroyed are plain pointers whose targets must outlive the wait.
Task<> WaitCancellable(Trace* trace, CancellationToken token, int* destroyed) {
    Guard guard(destroyed);
    trace->push_back("waiting");
    co_await Task<>::Delay(10000, token);
    trace->push_back("never");
}

// Takes the task by value, so the caller keeps its own handle and can still ask for the inner
// task's state afterwards.
Task<> AwaitInner(Trace* trace, Task<> inner) {
    co_await inner;
    trace->push_back("never either");
}

// A cancelled wait ends its task, and the tasks awaiting it, quietly.
TEST_F(TaskTest, CancelledWaitEndsTheTaskQuietly) {
    CancellationTokenSource source;
    int destroyed = 0;
    Task<> inner = WaitCancellable(&trace, source.Token(), &destroyed);
    Task<> outer = AwaitInner(&trace, inner);
    StepFrames(2);
    source.Cancel();
    EXPECT_TRUE(source.IsCancellationRequested());
    // The checks wait for one more frame, so they hold whether the cancellation reaches the
    // waiting body inside Cancel() or in the next frame.
    StepFrames(1);
    EXPECT_EQ(trace, (Trace{"waiting"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(inner.IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());
    // A token cancelled before the wait begins ends the task there.
    trace.clear();
    Task<> late = WaitCancellable(&trace, source.Token(), &destroyed);
    EXPECT_TRUE(late.IsCanceled());
    // The body still runs up to its co_await, which is where the cancelled token takes effect, so
    // "waiting" is logged even though no wait follows.
    EXPECT_EQ(trace, (Trace{"waiting"}));
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(TaskTest, TaskLinkedToAnObjectEndsWhenTheObjectIsDestroyed) {
    GameObject& owner = CreateObject("Owner");
    int destroyed = 0;
    // No source is cancelled by hand here: the token is bound to the object, and destroying the
    // owner is what ends the wait.
    Task<> task = WaitCancellable(&trace, CancellationToken::ForObject(owner), &destroyed);
    StepFrames(1);
    Object::Destroy(owner);
    StepFrames(2);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

// With yields at 1 the throw happens in frame 1, after the call has returned, so the caller
// already holds the task when it fails.
Task<int> Fails(int yields) {
    for (int i = 0; i < yields; ++i) co_await Task<>::Yield();
    throw std::runtime_error("no connection");
}

Task<> Catches(Trace* trace) {
    try {
        co_await Fails(1);
    } catch (const std::exception& e) {
        trace->push_back(std::string("caught ") + e.what());
    }
}

TEST_F(TaskTest, UnhandledErrorEndsTheTaskAndIsLogged) {
    Task<int> failed = Fails(1);
    StepFrames(2);
    EXPECT_TRUE(failed.IsFaulted());
    // Reading the result of a faulted task gives the default value and does not rethrow. The error
    // shows in IsFaulted() and in the log.
    EXPECT_EQ(failed.Result(), 0);
    ASSERT_EQ(log().ErrorCount(), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Task error: no connection"));
    // An awaited error passes on to the awaiting task instead of being logged.
    log().Clear();
    Catches(&trace);
    StepFrames(2);
    EXPECT_EQ(trace, (Trace{"caught no connection"}));
    EXPECT_EQ(log().ErrorCount(), 0u);
}

Task<> AwaitOperation(Trace* trace, AsyncOperation operation) {
    co_await operation;
    trace->push_back(FrameMark("loaded"));
}

Task<> AwaitSource(Trace* trace, Task<std::string> task) {
    const std::string value = co_await task;
    trace->push_back("got " + value);
}

TEST_F(TaskTest, AwaitsBackgroundOperationsAndCompletionSources) {
    RegisterScene("Menu", [](Scene) { GameObject::Create("Menu Root"); });
    SetSceneLoadFrames(2);
    AwaitOperation(&trace, world().LoadSceneAsync("Menu", LoadSceneMode::Additive));
    // The load is set to take 2 frames. The limit of 10 makes a load that never finishes fail the
    // test instead of hanging it.
    EXPECT_TRUE(StepUntil([&] { return !trace.empty(); }, 10));
    EXPECT_NE(GameObject::Find("Menu Root"), nullptr);

    trace.clear();
    TaskCompletionSource<std::string> source;
    Task<> waiting = AwaitSource(&trace, source.GetTask());
    EXPECT_TRUE(source.TrySetResult("reply"));  // resumes the awaiting task at once
    // The first result settles the source for good: a second one is turned down with false and its
    // value dropped, so the trace holds "got reply" alone.
    EXPECT_FALSE(source.TrySetResult("again"));
    EXPECT_EQ(trace, (Trace{"got reply"}));

    // A source dropped unfinished cancels its task, so nothing stays suspended for good.
    Task<> orphan;
    {
        TaskCompletionSource<std::string> dropped;
        orphan = AwaitSource(&trace, dropped.GetTask());
    }
    // No frame is stepped after the source goes out of scope, so its destructor alone must have
    // carried the cancellation through to the awaiting task.
    EXPECT_TRUE(orphan.IsCanceled());
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(TaskTest, WaitUntilTestsOncePerFrameAndRethrowsItsError) {
    int tests = 0;
    bool ready = false;
    // Captures nothing and takes pointers as parameters: a coroutine's parameters are copied into
    // its frame, while captures stay in the lambda object, which the frame does not keep alive.
    auto waiter = [](Trace* trace, int* tests, bool* ready) -> Task<> {
        Task<> wait = Task<>::WaitUntil([=] {
            ++*tests;
            if (*tests == 10) throw std::runtime_error("condition broke");
            return *ready;
        });
        co_await wait;
        trace->push_back(FrameMark("ready"));
    };
    waiter(&trace, &tests, &ready);
    StepFrames(2);
    // The condition is tested once inside the call and once in each of the 2 frames, which makes
    // 3.
    EXPECT_EQ(tests, 3);
    ready = true;
    StepFrames(2);
    EXPECT_EQ(trace, (Trace{"ready@3"}));
    // The count goes on from 5: the call makes it 6, the next three frames 7, 8 and 9, and the
    // fourth reaches 10 and throws. Five frames are therefore enough.
    tests = 5;
    ready = false;
    Task<> broken = waiter(&trace, &tests, &ready);
    StepFrames(5);
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Task error: condition broke"));
}

// Tearing the world down destroys waiting tasks: they never resume, and nothing is logged.
TEST_F(TaskTest, WorldTeardownDestroysWaitingTasks) {
    int destroyed = 0;
    CancellationTokenSource source;
    Task<> inner = WaitCancellable(&trace, source.Token(), &destroyed);
    Task<> outer = AwaitInner(&trace, inner);
    // Only the inner delay is held by the scheduler. The outer task waits on the inner one and is
    // not counted.
    EXPECT_EQ(world().Service<TaskScheduler>().PendingCount(), 1u);
    ResetWorld();
    // The body's locals are gone although inner and outer are still held here: a Task handle keeps
    // the state readable, not the suspended body alive.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(inner.IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_EQ(trace, (Trace{"waiting"}));
    EXPECT_EQ(log().ErrorCount(), 0u);
}

// A component's completion source is cancelled when the component is freed at teardown; a task
// that takes the cancellation and waits again must find the world's scheduler still there.
class PromiseHolder : public Component {
public:
    TaskCompletionSource<int> answer;
};

Task<> AwaitAnswerThenWaitAgain(Task<int> answer, Trace* trace) {
    try {
        co_await answer;
    } catch (const OperationCanceledError&) {
        trace->push_back("cancelled");
    }
    // Stands after the try block because C++ does not allow co_await inside a catch handler. It is
    // reached after a cancellation as well, which during teardown means a new wait begins while
    // objects are being freed.
    co_await Task<>::Yield();
    trace->push_back("resumed after teardown");
}

TEST_F(TaskTest, TaskWaitingAgainWhileTheWorldFreesItsObjectsIsDestroyedWithTheScheduler) {
    Trace teardown;
    // The source lives inside the component, so it goes away when the world frees the object, and
    // that is what cancels the awaited task.
    Task<> task = AwaitAnswerThenWaitAgain(CreateObject().AddComponent<PromiseHolder>().answer.GetTask(), &teardown);
    StepFrames(1);
    ResetWorld();
    EXPECT_EQ(teardown, (Trace{"cancelled"}));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(log().ErrorCount(), 0u);
}

Task<> LoadSceneOnCancel(Task<int> answer, Trace* trace) {
    try {
        co_await answer;
    } catch (const OperationCanceledError&) {
        trace->push_back("cancelled");
    }
    SceneManager::LoadScene("Next");
}

// The freed component's destructor resumes a task that unloads the scene, so more objects are
// removed while the frame's removed objects are being freed.
TEST_F(TaskTest, TaskResumedWhileTheFrameFreesItsObjectsMayUnloadTheScene) {
    RegisterScene("Next", [](Scene) { GameObject::Create("next"); });
    Trace cancelled;
    GameObject& holder = CreateObject("holder");
    // Does not keep the object alive: it tests false once the bystander is gone, which shows that
    // the old scene was really unloaded.
    Ref<GameObject> bystander(CreateObject("bystander"));
    Task<> task = LoadSceneOnCancel(holder.AddComponent<PromiseHolder>().answer.GetTask(), &cancelled);
    Object::Destroy(holder);
    // One frame has to cover the whole chain: the holder is freed, its source cancels, the task
    // resumes and asks for the scene, the bystander goes and "next" is built.
    StepFrames(1);
    EXPECT_EQ(cancelled, (Trace{"cancelled"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(bystander);
    EXPECT_NE(GameObject::Find("next"), nullptr);
    StepFrames(1);
    // The one object left is "next", so the holder and the bystander were both freed and neither
    // is still counted.
    EXPECT_EQ(world().objectCount(), 1u);
}

TEST_F(TaskTest, DispatcherQueueIsDrainedInTheMainThreadWorkPhase) {
    // Starts from an empty queue, so the trace can hold only the action enqueued below.
    MainThreadDispatcher::Clear();
    CreateObject().AddComponent<Ticker>().trace = &trace;
    // Queued in frame 0 but stamped when it runs, so "queued@1" ahead of "update@1" shows both the
    // frame and the phase.
    MainThreadDispatcher::Enqueue([this] { trace.push_back(FrameMark("queued")); });
    StepFrames(1);
    EXPECT_EQ(trace, (Trace{"queued@1", "update@1"}));
}

}  // namespace
