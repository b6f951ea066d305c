/*
 * Drives Sequence frame by frame and reads the order of its steps from a string that each action
 * appends a letter to. A sequence is built by chaining steps, begins with Start, and needs a host
 * component on an active object to run. Frames last 0.1 seconds, so the tests can place Pause,
 * Stop and Continue in the middle of a wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sequence/Sequence.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using CoroutineSequence::Sequence;

class Host : public engine::Component {};

class SequenceTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        SetFrameTime(0.1f);
        host = &CreateObject("Host").AddComponent<Host>();
    }

    // The action keeps the bare pointer, so pass a string literal or other text that outlives the
    // sequence.
    Sequence::Action Mark(const char* step) {
        return [this, step] { trace += step; };
    }

    engine::Component* host = nullptr;
    std::string trace;
};

TEST_F(SequenceTest, ActionsRunBackToBackAfterTheirWait) {
    Sequence sequence(host);
    // A wait of 0.25 seconds takes three frames: 0.2 seconds have passed after two, and 0.3 after
    // the third.
    sequence.Then(Mark("a")).Then(Mark("b")).WaitForSeconds(0.25f).Then(Mark("c")).Then(Mark("d")).Start();
    EXPECT_EQ(trace, "ab") << "steps that do not wait run at once, inside Start";
    StepFrames(2);
    EXPECT_EQ(trace, "ab");
    StepFrames(1);
    EXPECT_EQ(trace, "abcd");
    EXPECT_FALSE(sequence.IsActive()) << "the sequence stops itself after its last step";
    EXPECT_EQ(sequence.StepCount(), 0);
}

TEST_F(SequenceTest, PauseHoldsTheNextStepUntilContinue) {
    Sequence sequence(host);
    sequence.WaitForSeconds(0.15f).Then(Mark("a")).Start();
    StepFrames(1);
    // Paused at 0.1 of 0.15 seconds, so the wait runs out during the pause.
    sequence.Pause();
    StepFrames(5);
    EXPECT_EQ(trace, "") << "the wait completed, but no step starts while paused";
    sequence.Continue();
    StepFrames(1);
    EXPECT_EQ(trace, "a");
}

TEST_F(SequenceTest, StopDuringAWaitLetsItEndButRunsNothingAfter) {
    Sequence sequence(host);
    sequence.WaitForSeconds(0.15f).Then(Mark("a")).Start();
    StepFrames(1);
    sequence.Stop();
    StepFrames(5);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, StopWhilePausedEndsTheRun) {
    Sequence sequence(host);
    sequence.WaitForNextFrame().Then(Mark("a")).Start();
    sequence.Pause();
    StepFrames(2);
    sequence.Stop();
    // Continue after Stop must not revive the run, although the sequence was paused when it was
    // stopped.
    sequence.Continue();
    StepFrames(3);
    EXPECT_EQ(trace, "");
}

TEST_F(SequenceTest, ZeroTimeScaleHoldsTheWaitForever) {
    Sequence sequence(host);
    sequence.WaitForSeconds(0.2f).Then(Mark("a")).Start();
    SetTimeScale(0.0f);
    // Twenty frames would be 2 seconds at normal scale, ten times the wait, so waits follow scaled
    // time.
    StepFrames(20);
    EXPECT_EQ(trace, "");
    SetTimeScale(1.0f);
}

TEST_F(SequenceTest, ChainedSequenceRunsTheOthersSteps) {
    Sequence other(host);
    // This sequence is never started itself; its steps run as part of the one below.
    other.WaitForNextFrame().Then(Mark("o"));
    Sequence sequence(host);
    sequence.Then(Mark("s")).Then(other).Start();
    StepFrames(1);
    EXPECT_EQ(trace, "so");
}

TEST_F(SequenceTest, StartWithoutAnActiveHostWarnsAndRunsNothing) {
    Sequence orphan;
    orphan.Then(Mark("x")).Start();
    host->gameObject().SetActive(false);
    Sequence sleeping(host);
    sleeping.Then(Mark("y")).Start();
    EXPECT_EQ(trace, "");
    // One warning comes from the sequence without a host and one from the host whose object is
    // inactive.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 2u);
    EXPECT_FALSE(sleeping.IsActive());

    // Reactivated first, so that the empty sequence ends for lack of steps and not for lack of an
    // active host.
    host->gameObject().SetActive(true);
    Sequence empty(host);
    empty.Start();
    EXPECT_FALSE(empty.IsActive()) << "an empty sequence stops at once";
}

}  // namespace
