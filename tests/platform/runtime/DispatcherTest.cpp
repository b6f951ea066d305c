/*
 * Checks the queue through which other threads hand work to the main thread: actions wait after
 * Enqueue and run on the thread that calls Drain. The queue is static and shared by the whole
 * process, so the fixture empties it before and after a test. The tests cover order under
 * concurrent enqueuing, actions enqueued during a drain, and actions that throw.
 */
#include "platform/runtime/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/runtime/Log.h"

namespace {

using engine::MainThreadDispatcher;

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::Clear(); }
    void TearDown() override { MainThreadDispatcher::Clear(); }
};

TEST_F(DispatcherTest, ActionsFromWorkerThreadsRunOnDrainInQueueOrder) {
    std::vector<int> ran;  // only touched by the draining (main) thread
    constexpr int kThreads = 4, kPerThread = 50;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&ran, t] {
            for (int i = 0; i < kPerThread; ++i) {
                MainThreadDispatcher::Enqueue([&ran, t, i] { ran.push_back(t * 1000 + i); });
            }
        });
    }
    // Joining first means all enqueuing is over before the queue is counted, and the main thread
    // can then use ran without a lock.
    for (auto& w : workers) w.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(MainThreadDispatcher::Pending(), std::size_t{kThreads * kPerThread});
    EXPECT_EQ(MainThreadDispatcher::Drain(), std::size_t{kThreads * kPerThread});
    ASSERT_EQ(ran.size(), std::size_t{kThreads * kPerThread});
    // Each thread's actions keep their order.
    std::vector<int> next(kThreads, 0);
    // Threads may interleave, so only the order within a thread is fixed. The value 2017 is thread
    // 2, action 17, and must arrive when next[2] is 17.
    for (int v : ran) {
        const int t = v / 1000;
        EXPECT_EQ(v % 1000, next[static_cast<std::size_t>(t)]++);
    }
}

TEST_F(DispatcherTest, ActionQueuedDuringDrainWaitsForTheNextDrain) {
    std::vector<int> ran;
    MainThreadDispatcher::Enqueue([&] {
        ran.push_back(1);
        // Lands behind 2 while the first drain is running, and is left for the second one.
        MainThreadDispatcher::Enqueue([&] { ran.push_back(3); });
    });
    MainThreadDispatcher::Enqueue([&] { ran.push_back(2); });
    MainThreadDispatcher::Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    MainThreadDispatcher::Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(DispatcherTest, ThrowingActionIsLoggedAndTheNextOneRuns) {
    engine::LogCapture capture;
    bool after = false;
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("bad payload"); });
    MainThreadDispatcher::Enqueue([&] { after = true; });
    MainThreadDispatcher::Drain();
    EXPECT_TRUE(after);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Main thread action error: bad payload"));
}

}  // namespace
