/*
 * Checks when the steps of a tween sequence run, which values they start from and in what order
 * their callbacks fire. A test builds a sequence from linear float tweens, advances whole frames
 * with StepFrames, and compares x and y with values worked out from the elapsed time. Callbacks
 * append tags to one shared list, so their order can be compared as a whole. Sequences must be
 * fully built before the first frame, as the tests do, because a tween that has begun can no
 * longer be placed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace {

using namespace engine;
using tween::Ease;
using tween::LoopType;
using tween::Sequence;
using tweentest::TweenTest;

struct Row {
    // The first frame runs at time zero, which is why one is subtracted: frame 5 stands at 1.0 s.
    int frame;  // frames run; the sequence is (frame - 1) x 0.25 s in
    float x;
    float y;
};

class SequenceTest : public TweenTest {
protected:
    // Linear easing keeps the expected values proportional to time, so they can be worked out by
    // hand. The tween is returned so that a test can add a delay or callbacks before placing it.
    tween::Tween Linear(float* target, float end, float duration) {
        return FloatTo(end, duration, target).SetEase(Ease::Linear);
    }
    // Rows must be in rising frame order, because just the difference to the previous row is
    // stepped. A test that has already run frames passes their number: with 3 and a first row at
    // frame 4, one frame is run.
    void ExpectRows(const std::vector<Row>& rows, int alreadyRan = 0) {
        int ran = alreadyRan;
        for (const Row& r : rows) {
            StepFrames(r.frame - ran);
            ran = r.frame;
            EXPECT_NEAR(x, r.x, 1e-4f) << "x after frame " << r.frame;
            EXPECT_NEAR(y, r.y, 1e-4f) << "y after frame " << r.frame;
        }
    }
    float y = 0.0f;
    std::vector<std::string> calls;
    std::function<void()> Note(std::string tag) {
        // The tag is captured by value because the callback runs long after Note has returned; the
        // fixture itself is captured by pointer and must outlive the sequence.
        return [this, tag] { calls.push_back(tag); };
    }
};

// A move appended, the whole sequence delayed, a scale joined, delayed again, then a settling
// step appended: the scale runs from the second delay, the move from the sum of both delays,
// the settling step after the move.
TEST_F(SequenceTest, WholeSequenceDelayInsertsAnIntervalAndAJoinRightAfterStartsAtZero) {
    Sequence seq = Sequence::Create();
    seq.Append(Linear(&x, 10.0f, 1.0f));
    // This delay becomes an interval in front of the steps placed so far, moving the first one to
    // 0.5 s. The second delay moves everything by another 0.25 s, so the move runs from 0.75 to
    // 1.75 s.
    seq.SetDelay(0.5f);
    seq.Join(Linear(&y, 1.0f, 1.0f));
    seq.SetDelay(0.25f);
    seq.Append(Linear(&x, 20.0f, 0.5f));
    // The sum is 0.5 + 0.25 of delays, 1.0 for the move and 0.5 for the last step; the joined
    // scale ends earlier and adds nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.25f);
    ExpectRows({
        {1, 0.0f, 0.0f},     // 0
        {2, 0.0f, 0.0f},     // 0.25: the scale starts
        {3, 0.0f, 0.25f},    // 0.5
        {4, 0.0f, 0.5f},     // 0.75: the move starts
        {5, 2.5f, 0.75f},    // 1.0
        {6, 5.0f, 1.0f},     // 1.25: the scale ends
        {7, 7.5f, 1.0f},     // 1.5
        {8, 10.0f, 1.0f},    // 1.75: the move ends, the settling step starts from 10
        {9, 15.0f, 1.0f},    // 2.0
        {10, 20.0f, 1.0f},   // 2.25
    });
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, AStepDelayDelaysThatStepInsideTheSequence) {
    Sequence seq = Sequence::Create();
    // The delay belongs to the step here, so the step takes 1.0 s of the sequence and y cannot
    // start before that.
    seq.Append(Linear(&x, 10.0f, 0.5f).SetDelay(0.5f));
    seq.Append(Linear(&y, 10.0f, 0.5f));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    ExpectRows({{2, 0.0f, 0.0f}, {3, 0.0f, 0.0f}, {4, 5.0f, 0.0f}, {5, 10.0f, 0.0f}, {6, 10.0f, 5.0f}, {7, 10.0f, 10.0f}});
}

TEST_F(SequenceTest, AStepCapturesItsStartValueWhenThePlayheadReachesIt) {
    Sequence seq = Sequence::Create();
    seq.Append(Linear(&x, 10.0f, 1.0f));
    seq.AppendInterval(0.5f);
    seq.Append(Linear(&x, 5.0f, 1.0f).SetRelative());
    StepFrames(6);  // 1.25 s: the first step is done, the second has not begun
    EXPECT_FLOAT_EQ(x, 10.0f);
    // No step writes x during the interval, so a value set from outside stays and becomes the
    // start of the next step.
    x = 100.0f;
    StepFrames(1);  // 1.5 s: the second step starts from 100
    EXPECT_FLOAT_EQ(x, 100.0f);
    StepFrames(2);
    // The relative end is 100 + 5 = 105, and 0.5 s into the step half of the 5 is added. A start
    // value read while building would have been 0.
    EXPECT_NEAR(x, 102.5f, 1e-4f);
    StepFrames(2);
    EXPECT_NEAR(x, 105.0f, 1e-4f);
}

TEST_F(SequenceTest, ConsecutiveStepsOnOnePropertyChainTheirValues) {
    Sequence seq = Sequence::Create();
    seq.Append(Linear(&x, 10.0f, 0.5f));
    seq.Append(Linear(&x, 0.0f, 0.5f));
    // One frame jumps over the boundary: the second step still starts from 10.
    SetFrameTime(0.3f);
    StepFrames(1);
    StepFrames(1);  // 0.3
    EXPECT_NEAR(x, 6.0f, 1e-4f);
    StepFrames(1);  // 0.6
    // The first step must be brought to its end of 10 before the second reads its start. The
    // second is then 0.1 s of 0.5 s along, so 10 - 2 = 8; starting from the last shown 6 would
    // give 4.8.
    EXPECT_NEAR(x, 8.0f, 1e-4f);
}

TEST_F(SequenceTest, CompletingAtOnceRunsCallbacksInTimeOrder) {
    float a = 0, b = 0, c = 0;
    Sequence seq = Sequence::Create();
    seq.Append(Linear(&a, 1.0f, 1.0f).OnStart(Note("A.start")).OnComplete(Note("A")));
    seq.Insert(0.0f, Linear(&b, 1.0f, 2.0f).OnStart(Note("B.start")).OnComplete(Note("B")));
    // C also ends at 0.5 s, and its completion is expected before this callback although the
    // callback was inserted first.
    seq.InsertCallback(0.5f, Note("at 0.5"));
    seq.Insert(0.25f, Linear(&c, 1.0f, 0.25f).OnStart(Note("C.start")).OnComplete(Note("C")));
    seq.AppendCallback(Note("end"));
    seq.OnComplete(Note("sequence"));
    seq.Complete();
    // One call to Complete passes through the whole timeline, so callbacks must come by time and
    // not by the order of building. The appended callback sits at 2.0 s, where B, the longest
    // step, ends.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.start", "B.start", "C.start", "C", "at 0.5", "A", "B", "end",
                                               "sequence"}));
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CallbacksAndIntervalsFireWhenReached) {
    Sequence seq = Sequence::Create();
    seq.AppendInterval(0.5f);
    seq.AppendCallback(Note("half"));
    // A callback has no length, so putting it in front leaves the other one at 0.5 s.
    seq.PrependCallback(Note("first"));
    seq.AppendInterval(0.5f);
    seq.OnComplete(Note("done"));
    StepFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    StepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "half"}));
    StepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "half", "done"}));
}

TEST_F(SequenceTest, EmptyAndZeroLengthSequencesCompleteAtTheNextPassEvenWithTimeStopped) {
    // With time stopped the playhead gains nothing, so completion must follow from the zero length
    // and not from time passing.
    SetTimeScale(0.0f);
    Sequence empty = Sequence::Create().OnComplete(Note("empty"));
    Sequence instant = Sequence::Create();
    instant.Append(Linear(&x, 3.0f, 0.0f)).OnComplete(Note("instant"));
    // Building a sequence runs nothing; even an instant one waits for the next pass, which leaves
    // time to attach callbacks.
    EXPECT_TRUE(calls.empty());
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"empty", "instant"}));
    EXPECT_FLOAT_EQ(x, 3.0f);
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
    Sequence seq = Sequence::Create();
    seq.Append(Linear(&x, 10.0f, 0.5f));
    // The 0.5 s step placed in front pushes the x move to the span from 0.5 to 1.0 s.
    seq.Prepend(Linear(&y, 10.0f, 0.5f));
    ExpectRows({{3, 0.0f, 10.0f}, {4, 5.0f, 10.0f}, {5, 10.0f, 10.0f}});
}

TEST_F(SequenceTest, WholeSequenceEaseShapesOverallProgress) {
    Sequence seq = Sequence::Create();
    seq.Append(Linear(&x, 10.0f, 1.0f));
    seq.SetEase(Ease::InQuad);
    // The ease bends the time of the whole sequence: half way through, 0.5 squared is 0.25, so the
    // linear step inside shows 2.5.
    StepFrames(3);  // 0.5 s -> playhead at 0.25
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    StepFrames(2);
    EXPECT_NEAR(x, 10.0f, 1e-4f);
}

TEST_F(SequenceTest, SequenceLoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        std::vector<Row> rows;
    };
    // At frame 5 the first loop ends exactly. Restart already shows the start of the second loop,
    // 0, while Yoyo is at its turning point, 10.
    const std::vector<Case> cases = {
        {LoopType::Restart, {{3, 5.0f, 0.0f}, {5, 0.0f, 0.0f}, {6, 2.5f, 0.0f}, {9, 10.0f, 0.0f}}},
        {LoopType::Yoyo, {{3, 5.0f, 0.0f}, {5, 10.0f, 0.0f}, {6, 7.5f, 0.0f}, {9, 0.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        // The step reads its start value from x, and the restart case leaves x at 10, so it has to
        // be reset.
        x = 0.0f;
        calls.clear();
        Sequence seq = Sequence::Create();
        seq.Append(Linear(&x, 10.0f, 1.0f));
        seq.InsertCallback(0.5f, Note("mid"));
        seq.SetLoops(2, c.type);
        ExpectRows(c.rows);
        EXPECT_FALSE(seq.IsActive());
        // Callbacks fire on the way forward only.
        EXPECT_EQ(calls.size(), c.type == LoopType::Restart ? 2u : 1u);
    }
}

// A looping sequence with a delay (a pulsing button that waits before its first pulse) waits
// once; its start callback comes after the wait, its loop callbacks at each loop's end.
TEST_F(SequenceTest, SequenceDelayPlaysBeforeTheFirstLoopOnlyAndStartFollowsIt) {
    struct Case {
        LoopType type;
        std::vector<Row> rows;  // 0.5 s delay, then loops of 1 s
    };
    // The wait ends at 0.5 s, so the loops run from 0.5 to 1.5 and from 1.5 to 2.5 s. Frame 7 is
    // the border between them, and a repeated delay would still hold x there at frame 9.
    const std::vector<Case> cases = {
        {LoopType::Restart, {{4, 2.5f, 0.0f}, {5, 5.0f, 0.0f}, {7, 0.0f, 0.0f}, {9, 5.0f, 0.0f}, {11, 10.0f, 0.0f}}},
        {LoopType::Yoyo, {{4, 2.5f, 0.0f}, {5, 5.0f, 0.0f}, {7, 10.0f, 0.0f}, {9, 5.0f, 0.0f}, {11, 0.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        x = 0.0f;
        calls.clear();
        Sequence seq = Sequence::Create();
        seq.Append(Linear(&x, 10.0f, 1.0f));
        seq.SetDelay(0.5f);
        seq.SetLoops(2, c.type);
        seq.OnStart(Note("start")).OnStepComplete(Note("loop")).OnComplete(Note("done"));
        StepFrames(2);  // 0.25 s: still waiting
        EXPECT_TRUE(calls.empty());
        StepFrames(1);  // 0.5 s: the delay is over
        EXPECT_EQ(calls, std::vector<std::string>{"start"});
        // Three frames have been run above, so the first row needs just one more.
        ExpectRows(c.rows, 3);
        // The last loop reports its own end before the sequence reports completion.
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "loop", "loop", "done"}));
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(SequenceTest, EndlessLoopsWaitOutTheDelayOnce) {
    Sequence seq = Sequence::Create();
    seq.Append(Linear(&x, 10.0f, 0.5f));
    seq.SetDelay(1.0f);
    seq.SetLoops(-1);
    EXPECT_FLOAT_EQ(seq.Delay(), 1.0f);
    // After the 1.0 s wait x passes through 0, 5, 0, 5, 0 at steps of 0.25 s, so each 0.5 s loop
    // follows the last without a new wait.
    ExpectRows({{5, 0.0f, 0.0f}, {6, 5.0f, 0.0f}, {7, 0.0f, 0.0f}, {8, 5.0f, 0.0f}, {9, 0.0f, 0.0f}});
    // An endless sequence does not complete by itself, so the test has to stop it.
    seq.Kill();
}

TEST_F(SequenceTest, NestedSequencesPlayAtTheirPlace) {
    Sequence inner = Sequence::Create();
    inner.Append(Linear(&x, 10.0f, 0.5f));
    Sequence outer = Sequence::Create();
    outer.AppendInterval(0.5f);
    outer.Append(inner);
    // Join takes the start of the step appended last, here the inner sequence at 0.5 s, so y needs
    // until 1.5 s to reach 4.
    outer.Join(Linear(&y, 4.0f, 1.0f));
    EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 1);  // only the outer sequence is a root
    ExpectRows({{3, 0.0f, 0.0f}, {4, 5.0f, 1.0f}, {5, 10.0f, 2.0f}, {7, 10.0f, 4.0f}});
}

TEST_F(SequenceTest, OnlyFreshTweensCanBePlaced) {
    auto running = Linear(&x, 10.0f, 1.0f);
    StepFrames(1);
    Sequence seq = Sequence::Create();
    // One frame has already started this tween, so the append is refused with a logged error and
    // the length stays 0.
    seq.Append(running);
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Sequence: a tween that has begun, is killed or is in another sequence cannot be placed"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);

    auto child = Linear(&y, 1.0f, 1.0f);
    Sequence first = Sequence::Create().Append(child);
    // A tween belongs to one sequence at a time: the second append is refused and the first
    // sequence keeps it.
    Sequence second = Sequence::Create().Append(child);
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
}

TEST_F(SequenceTest, KillingASequenceKillsItsStepsWithoutCompleting) {
    auto child = Linear(&x, 10.0f, 1.0f).OnComplete(Note("child"));
    Sequence seq = Sequence::Create();
    seq.Append(child).OnKill(Note("killed")).OnComplete(Note("complete"));
    StepFrames(2);
    // The call has no effect on a placed tween, since its parent decides how long it lives.
    child.Kill();  // a placed tween is controlled through its sequence
    EXPECT_TRUE(child.IsActive());
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    // The child is ended as well, but neither completion callback may fire, because nothing
    // reached its end.
    EXPECT_EQ(calls, std::vector<std::string>{"killed"});
    StepFrames(4);
    // Killing leaves x where the second frame put it, a quarter of the way, and later frames do
    // not move it.
    EXPECT_NEAR(x, 2.5f, 1e-4f);
}

TEST_F(SequenceTest, PausedSequenceHoldsItsSteps) {
    Sequence seq = Sequence::Create();
    seq.Append(Linear(&x, 10.0f, 1.0f));
    StepFrames(2);
    seq.Pause();
    EXPECT_FALSE(seq.IsPlaying());
    StepFrames(3);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    seq.Play();
    StepFrames(1);
    // The three paused frames do not count, so the next frame continues from 0.25 s to 0.5 s; if
    // they did count, x would have reached 10.
    EXPECT_NEAR(x, 5.0f, 1e-4f);
}

}  // namespace
