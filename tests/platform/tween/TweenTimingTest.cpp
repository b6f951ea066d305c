/*
 * Pins down when tweens start, advance, finish and die, mostly with getter and setter tweens on
 * plain floats. A test builds a tween, steps frames and compares the value with the one due at
 * that time. Start values are read in the pass that starts the tween, so several tests change the
 * variable between building and stepping. Many lambdas capture locals by reference, so such a
 * tween must be over or killed before those locals go out of scope if more frames are to run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAwait.h"
#include "TweenTestSupport.h"

namespace {

using namespace engine;
using tween::Ease;
using tween::LoopType;
using tweentest::TweenTest;

struct Step {
    int frame;  // frames run so far
    float value;
};

// Runs frames up to each step's count and checks the value there.
void ExpectTimeline(TweenTest& test, const float& value, const std::vector<Step>& steps) {
    // Step frames count from this call, not from the start of the test, and must not decrease. The
    // value is a reference, so each check reads what the last pass wrote.
    int ran = 0;
    for (const Step& s : steps) {
        test.StepFrames(s.frame - ran);
        ran = s.frame;
        EXPECT_NEAR(value, s.value, 1e-4f) << "after frame " << s.frame;
    }
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenStartsNotWhenBuilt) {
    auto t = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
    x = 2.0f;  // changed after building, before the first tween pass
    // The start is 2, so a quarter of the way adds (10 - 2) x 0.25 = 2 per frame.
    ExpectTimeline(*this, x, {{1, 2.0f}, {2, 4.0f}, {3, 6.0f}, {4, 8.0f}, {5, 10.0f}});
    EXPECT_FALSE(t.IsActive());  // auto-killed at the end
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTo(10.0f, 1.0f);
    StepFrames(3);  // 0.5 s
    // OutQuad at half time is 1 - 0.5 x 0.5 = 0.75.
    EXPECT_NEAR(x, 7.5f, 1e-4f);
}

// Builds a tween from inside Update or LateUpdate of its first frame.
class Builder : public Component {
public:
    // Must be set before the first frame, since the tween reads and writes through it.
    float* value = nullptr;
    bool inLate = false;

protected:
    void Update() override {
        if (!inLate) Build();
    }
    void LateUpdate() override {
        if (inLate) Build();
    }

private:
    // Update and LateUpdate run every frame; without this flag each of them would add another
    // tween.
    bool built = false;
    void Build() {
        if (built) return;
        built = true;
        // Copied to a local so that the lambdas hold the float's address and not the component.
        float* p = value;
        tween::To([p] { return *p; }, [p](float v) { *p = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ABuiltTweenStartsAtTheNextTweenPassOfItsFrameOrTheNextFrame) {
    float early = 0.0f;
    float late = 0.0f;
    auto& a = CreateObject("a").AddComponent<Builder>();
    a.value = &early;
    auto& b = CreateObject("b").AddComponent<Builder>();
    b.value = &late;
    b.inLate = true;

    StepFrames(1);  // Update builds `a`, whose pass follows in this frame; `b` is built after it.
    // Tells the two apart: `a` has already taken its start value and overwrites the 3, while `b`
    // has yet to read it.
    early = 3.0f;
    late = 3.0f;
    StepFrames(1);
    EXPECT_NEAR(early, 2.5f, 1e-4f);  // started at 0 in frame 1, a quarter of the way now
    EXPECT_NEAR(late, 3.0f, 1e-4f);   // started in frame 2 from 3
    StepFrames(1);
    EXPECT_NEAR(late, 3.0f + 7.0f * 0.25f, 1e-4f);
}

TEST_F(TweenTest, ATweenBuiltByATweenCallbackWaitsForTheNextPass) {
    bool ran = false;
    // The first tween ends in frame 2, and the call it builds there has no delay left to wait. It
    // still runs only in frame 3, so a callback that keeps building such calls cannot hold up one
    // pass forever.
    FloatTo(1.0f, 0.25f).OnComplete([&] { tween::DelayedCall(0.0f, [&] { ran = true; }); });
    StepFrames(2);  // the first tween completes in frame 2's pass
    EXPECT_FALSE(ran);
    StepFrames(1);
    EXPECT_TRUE(ran);
}

TEST_F(TweenTest, DelayedCallOfZeroRunsAtTheNextPassNeverInsideTheCall) {
    int calls = 0;
    auto call = tween::DelayedCall(0.0f, [&] { ++calls; });
    // Still 0 here: even without a delay the function does not run before DelayedCall has
    // returned.
    EXPECT_EQ(calls, 0);
    StepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());

    auto later = tween::DelayedCall(0.5f, [&] { ++calls; });
    StepFrames(2);  // 0.25 s
    EXPECT_EQ(calls, 1);
    StepFrames(1);  // 0.5 s
    EXPECT_EQ(calls, 2);
    auto killed = tween::DelayedCall(0.25f, [&] { ++calls; });
    // A killed call never runs, although the three frames below take it past its 0.25 s.
    killed.Kill();
    StepFrames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, LaterTweenOnTheSamePropertyWins) {
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
    FloatTo(-10.0f, 1.0f).SetEase(Ease::Linear);
    // Both tweens write x in every pass, in the order they were built, so the second one's -2.5 is
    // what remains.
    StepFrames(2);
    EXPECT_NEAR(x, -2.5f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsBeforeStartingAndCapturingTheStartValue) {
    int starts = 0;
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    StepFrames(1);
    x = 4.0f;  // during the delay
    StepFrames(1);
    EXPECT_EQ(starts, 0);
    EXPECT_NEAR(x, 4.0f, 1e-6f);
    // The pass that ends the delay also starts the tween and reads x, now 4. A frame later it is
    // at 4 + 6 x 0.25 = 5.5.
    StepFrames(1);  // 0.5 s: the delay is over
    EXPECT_EQ(starts, 1);
    StepFrames(1);
    EXPECT_NEAR(x, 5.5f, 1e-4f);
    StepFrames(4);
    EXPECT_NEAR(x, 10.0f, 1e-6f);
    EXPECT_EQ(starts, 1);
}

struct LoopCase {
    LoopType type;
    std::vector<Step> steps;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    // Frames 1, 3, 5, 6, 9 are 0, 0.5, 1, 1.25 and 2 seconds.
    const std::vector<LoopCase> cases = {
        {LoopType::Restart, {{1, 0.0f}, {3, 5.0f}, {5, 0.0f}, {6, 2.5f}, {9, 10.0f}}},
        {LoopType::Yoyo, {{1, 0.0f}, {3, 5.0f}, {5, 10.0f}, {6, 7.5f}, {9, 0.0f}}},
        {LoopType::Incremental, {{1, 0.0f}, {3, 5.0f}, {5, 10.0f}, {6, 12.5f}, {9, 20.0f}}},
    };
    for (const LoopCase& c : cases) {
        // Each case needs x back at 0, because the tween reads its start from it and the case
        // before left its own end value there.
        x = 0.0f;
        int stepCompletes = 0;
        int completes = 0;
        auto t = FloatTo(10.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(2, c.type)
                     .OnStepComplete([&] { ++stepCompletes; })
                     .OnComplete([&] { ++completes; });
        ExpectTimeline(*this, x, c.steps);
        // The last loop counts as a step too, so two loops give two step callbacks and one
        // completion.
        EXPECT_EQ(stepCompletes, 2) << static_cast<int>(c.type);
        EXPECT_EQ(completes, 1) << static_cast<int>(c.type);
        EXPECT_FALSE(t.IsActive());
    }
}

// start + (end - start) in float is 56.699997 from 200 or -10: the setter must get 56.7 itself.
TEST_F(TweenTest, AFinishedTweenHandsItsSetterExactlyTheEndValue) {
    for (float start : {200.0f, -10.0f, 0.1f}) {
        for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutBounce, Ease::InOutSine}) {
            x = start;
            float last = 0.0f;
            // The setter writes to `last` and not to x, so the start value stays as set and the
            // last value handed over can be checked by itself.
            tween::To([this] { return x; }, [&last](float v) { last = v; }, 56.7f, 0.5f).SetEase(ease);
            StepFrames(4);
            EXPECT_EQ(last, 56.7f) << "from " << start << " " << tween::EaseName(ease);
        }
    }
    Vector3 v(200.0f, -10.0f, 0.0f);
    tween::To([&v] { return v; }, [&v](const Vector3& value) { v = value; }, Vector3(56.7f, 56.7f, 3.3f), 0.5f);
    float completed = 0.0f;
    FloatTo(56.7f, 0.25f, &completed).OnComplete([&] { EXPECT_EQ(completed, 56.7f); });
    // Changed before the first pass, so this tween runs from 200 and not from 0. Its callback
    // checks that the exact end value is already written when OnComplete runs.
    completed = 200.0f;
    StepFrames(4);
    EXPECT_EQ(v, Vector3(56.7f, 56.7f, 3.3f));
    EXPECT_EQ(completed, 56.7f);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndIgnoreComplete) {
    auto t = FloatTo(10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    StepFrames(40);
    EXPECT_TRUE(t.IsActive());
    // Forty frames are 9.75 s, or 19.5 loops of 0.5 s; only whole loops count.
    EXPECT_EQ(t.CompletedLoops(), 19);
    // An endless tween has no end to jump to, so Complete leaves it running, while Kill(true)
    // still removes it.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    t.Kill(true);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillCompleteAndTheirCallbacks) {
    std::vector<std::string> calls;
    // The handle is passed by value and still controls the same tween. The tag is captured by copy
    // because the parameter is gone when the callbacks run.
    auto record = [&](tween::Tween t, std::string tag) {
        t.OnComplete([&calls, tag] { calls.push_back(tag + ".complete"); })
            .OnKill([&calls, tag] { calls.push_back(tag + ".kill"); });
        return t;
    };
    float a = 0, b = 0, c = 0;
    auto ta = record(FloatTo(10.0f, 1.0f, &a), "a");
    auto tb = record(FloatTo(10.0f, 1.0f, &b), "b");
    auto tc = record(FloatTo(10.0f, 1.0f, &c), "c");
    StepFrames(2);
    ta.Kill();
    tb.Kill(true);
    tc.Complete();
    EXPECT_LT(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_FLOAT_EQ(c, 10.0f);
    // Kill() alone skips the end value and OnComplete. Kill(true) and Complete() both write the
    // end value, then report completion and then the kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.kill", "b.complete", "b.kill", "c.complete", "c.kill"}));
    EXPECT_FALSE(ta.IsActive() || tb.IsActive() || tc.IsActive());
    ta.Kill();  // dead handles do nothing
    EXPECT_FLOAT_EQ(ta.Elapsed(), 0.0f);
}

TEST_F(TweenTest, CompletingATweenThatHasNotStartedCapturesThenEnds) {
    x = 1.0f;
    int starts = 0;
    auto t = FloatTo(5.0f, 1.0f).SetRelative().OnStart([&] { ++starts; });
    // No frame has run yet, so Complete itself has to read the start value: 1 + 5 = 6. OnStart is
    // still called, once.
    t.Complete();
    EXPECT_FLOAT_EQ(x, 6.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, PauseGotoRestartAndRewind) {
    auto t = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    StepFrames(2);
    t.Pause();
    StepFrames(2);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    StepFrames(1);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    // Goto writes the value at once, without waiting for a pass; with true the tween goes on
    // playing from there.
    t.Goto(0.75f, true);
    EXPECT_NEAR(x, 7.5f, 1e-4f);
    StepFrames(2);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // auto-kill off
    t.Restart();
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    // A restarted tween needs no extra pass to start, so one frame already brings it to 0.25 s.
    StepFrames(1);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    // Unlike Restart, Rewind also stops the tween, so x stays at 0 in the frames that follow.
    t.Rewind();
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    StepFrames(2);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, FromTweensJumpToTheFromValueAtOnce) {
    x = 3.0f;
    // From() swaps the ends: x jumps to 10 and runs back to the 3 it held, so half way is 6.5.
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(x, 10.0f);
    ExpectTimeline(*this, x, {{1, 10.0f}, {3, 6.5f}, {5, 3.0f}});

    float y = 2.0f;
    FloatTo(10.0f, 1.0f, &y).SetEase(Ease::Linear).From(4.0f);
    EXPECT_FLOAT_EQ(y, 4.0f);
    ExpectTimeline(*this, y, {{3, 7.0f}, {5, 10.0f}});

    float z = 1.0f;
    FloatTo(2.0f, 1.0f, &z).From(true);  // relative: from current + 2
    EXPECT_FLOAT_EQ(z, 3.0f);
    StepFrames(5);
    EXPECT_FLOAT_EQ(z, 1.0f);
}

TEST_F(TweenTest, RelativeEndIsTakenWhenTheTweenStarts) {
    x = 2.0f;
    FloatTo(3.0f, 1.0f).SetRelative();
    // The end is computed from this value: 5 + 3 = 8, not 2 + 3.
    x = 5.0f;
    StepFrames(5);
    EXPECT_FLOAT_EQ(x, 8.0f);
}

TEST_F(TweenTest, IntTweensRoundHalfToEvenAndSnappingRounds) {
    struct Case {
        int end;
        int expected;  // at half time, linear from 0
    };
    // Half time falls on 0.5, 1.5, 2.5, 3.5 and -1.5. Each goes to the even neighbour, so 1.5 and
    // 2.5 both give 2.
    for (const Case& c : std::vector<Case>{{1, 0}, {3, 2}, {5, 2}, {7, 4}, {-3, -2}}) {
        int n = 0;
        tween::To([&n] { return n; }, [&n](int v) { n = v; }, c.end, 1.0f).SetEase(Ease::Linear);
        StepFrames(3);
        EXPECT_EQ(n, c.expected) << c.end;
        // The tween refers to n, which ends with this iteration, so it must be gone before the
        // next frames run.
        tween::KillAll();
    }
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetSnapping();
    StepFrames(2);  // 0.25 s: 2.5 rounds to 2
    EXPECT_FLOAT_EQ(x, 2.0f);
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    int scaledCalls = 0;
    int unscaledCalls = 0;
    FloatTo(10.0f, 1.0f, &scaled).SetEase(Ease::Linear);
    FloatTo(10.0f, 1.0f, &unscaled).SetEase(Ease::Linear).SetUpdate(true);
    tween::DelayedCall(0.5f, [&] { ++scaledCalls; });
    tween::DelayedCall(0.5f, [&] { ++unscaledCalls; }, true);
    SetTimeScale(0.0f);
    StepFrames(5);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 10.0f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
    SetTimeScale(1.0f);
    // Four frames are enough for the whole second: the scaled tween had already started, at time
    // 0, during the stopped frames.
    StepFrames(4);
    EXPECT_FLOAT_EQ(scaled, 10.0f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, PhysicsStepTweensMoveInFixedSteps) {
    SetFixedDeltaTime(0.02f);
    FloatTo(10.0f, 0.1f).SetEase(Ease::Linear).SetUpdate(tween::UpdateType::Fixed);
    StepFixed(1);  // starts
    EXPECT_FLOAT_EQ(x, 0.0f);
    StepFixed(1);
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    // One step starts the tween and five more of 0.02 s cover its 0.1 s.
    StepFixed(4);
    EXPECT_NEAR(x, 10.0f, 1e-4f);
}

// A component tweening its own field through a getter and setter that capture it.
class Gauge : public Component {
public:
    float level = 0.0f;
    // Points to a counter outside the component, so it can still be read after the component is
    // destroyed. It must be set before the tween first writes.
    int* writes = nullptr;
    tween::Tween Fill(float to, float duration) {
        // Passing *this ties the tween to the component, so it ends with it. The lambdas use
        // `this` and would otherwise touch a destroyed object.
        return tween::To(
            *this, [this] { return level; },
            [this](float v) {
                level = v;
                ++*writes;
            },
            to, duration);
    }
};

TEST_F(TweenTest, AGetterSetterTweenOwnedByAComponentNeverCallsIntoItOnceDestroyed) {
    // Covers both ways the component can go: alone, or together with its object.
    for (bool destroyObject : {false, true}) {
        int writes = 0;
        int completes = 0;
        Gauge& gauge = CreateObject("gauge").AddComponent<Gauge>();
        gauge.writes = &writes;
        tween::Tween fill = gauge.Fill(1.0f, 1.0f).OnComplete([&] { ++completes; });
        StepFrames(2);
        EXPECT_TRUE(tween::IsTweening(gauge));
        const int before = writes;
        if (destroyObject) {
            Object::Destroy(gauge.gameObject());
        } else {
            Object::Destroy(gauge);
        }
        StepFrames(1);  // destroyed at the end of this frame
        const int atDestruction = writes;
        // The object lives until the end of the frame, so that frame's pass may still write. Only
        // the count taken after it has to stay fixed.
        EXPECT_GE(atDestruction, before);
        // Brings the time to 1.5 s, past the tween's end, so a surviving tween would have shown up
        // in both counters.
        StepFrames(4);
        EXPECT_EQ(writes, atDestruction) << "the setter ran on a destroyed component";
        EXPECT_FALSE(fill.IsActive());
        EXPECT_EQ(completes, 0);
    }
}

TEST_F(TweenTest, TweensDieWithTheirTargetWithoutCompleting) {
    GameObject& go = CreateObject("mover");
    Transform& t = go.transform();
    int completes = 0;
    int kills = 0;
    auto tw = tween::LocalMoveX(t, 10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    StepFrames(2);
    EXPECT_TRUE(tween::IsTweening(t));
    Object::Destroy(go);
    StepFrames(1);  // destroyed at the end of this frame
    // Frame 9 is 2 s, well past the 1 s duration, so a completion would have been counted by now.
    StepFrames(6);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, LinkedTweensKeepPlayingWhileInactiveAndDieWithTheObject) {
    GameObject& owner = CreateObject("owner");
    auto tw = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLink(owner);
    // Deactivating the linked object does not pause the tween: 0.5 s still gives 5. Only
    // destroying it ends the tween.
    owner.SetActive(false);
    StepFrames(3);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    Object::Destroy(owner);
    StepFrames(3);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_LT(x, 10.0f);
}

TEST_F(TweenTest, ControlsByTargetAndId) {
    GameObject& go = CreateObject("a");
    float a = 0, b = 0;
    FloatTo(10.0f, 1.0f, &a).SetTarget(go).SetId("fade");
    FloatTo(10.0f, 1.0f, &b).SetId(std::int64_t{7});
    StepFrames(2);

    const auto listed = tween::TweenManager::Current().ActiveTweens(go);
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].stringId, "fade");
    EXPECT_NEAR(listed[0].elapsed, 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(listed[0].duration, 1.0f);
    EXPECT_TRUE(tween::IsTweening(go));
    EXPECT_TRUE(tween::IsTweening("fade"));

    EXPECT_EQ(tween::Pause("fade"), 1);
    // With true the question is whether it is playing; the paused tween still exists, and
    // Complete(go) below finds it.
    EXPECT_FALSE(tween::IsTweening("fade", true));
    EXPECT_EQ(tween::Complete(go), 1);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FALSE(tween::IsTweening(go));
    EXPECT_EQ(tween::Kill(std::int64_t{7}), 1);
    EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheLoopGoesOn) {
    float other = 0.0f;
    FloatTo(10.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); });
    FloatTo(10.0f, 1.0f, &other).SetEase(Ease::Linear);
    // The callback throws in the passes it is called in, yet its own tween reaches the end as well
    // as the one after it.
    StepFrames(5);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(other, 10.0f);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Tween callback error: boom"));
}

TEST_F(TweenTest, AnimationCurveServesAsEase) {
    // A curve that goes to 1 and back to 0: the tween ends where it began.
    anim::AnimationCurve curve({anim::Keyframe(0, 0), anim::Keyframe(0.5f, 1), anim::Keyframe(1, 0)});
    FloatTo(10.0f, 1.0f).SetEase(curve);
    StepFrames(3);
    EXPECT_NEAR(x, 10.0f, 1e-4f);
    // The exact end value belongs to eases that end at 1. This curve ends at 0, so the last write
    // is the start value.
    StepFrames(2);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
}

// Waits for a tween and notes the frame it went on in.
class Waiter : public Component {
public:
    int resumedAt = -1;
    // The handle is taken by value, so the coroutine keeps its own copy while it is suspended.
    Routine Wait(tween::Tween t) {
        co_await tween::WaitForCompletion(t);
        resumedAt = Time::frameCount();
    }
};

TEST_F(TweenTest, ARoutineAwaitsCompletionOrKill) {
    auto& host = CreateObject("host").AddComponent<Waiter>();
    auto done = FloatTo(1.0f, 0.5f);
    host.StartRoutine(host.Wait(done));
    StepFrames(3);  // completes in frame 3's tween pass, after the routine pass
    EXPECT_EQ(host.resumedAt, -1);
    // Routines run before tweens within a frame, so a completion in frame 3 is noticed in frame 4.
    StepFrames(1);
    EXPECT_EQ(host.resumedAt, Time::frameCount());

    auto& other = CreateObject("other").AddComponent<Waiter>();
    auto killed = FloatTo(1.0f, 10.0f);
    other.StartRoutine(other.Wait(killed));
    StepFrames(2);
    EXPECT_EQ(other.resumedAt, -1);
    // Killing ends the wait too; otherwise the routine would hang on a tween that can no longer
    // complete.
    killed.Kill();
    StepFrames(1);
    EXPECT_EQ(other.resumedAt, Time::frameCount());
}

}  // namespace
