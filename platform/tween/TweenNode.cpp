/*
 * Turns a playhead position into a delay, loop and leg, shows that state and fires the callbacks
 * due. GoTo does this work, and both the manager's passes and CompleteTimeline go through it;
 * derived nodes fill in Startup, Evaluate and ApplyProgress. Callbacks may kill the node, so
 * `active` is tested again before work goes on after one.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/runtime/Log.h"

namespace engine::tween::detail {

namespace {

// Float deltas summed over many frames miss exact multiples of the duration by rounding; a
// playhead this close to a loop boundary is taken to be on it.
constexpr double kBoundarySnap = 1e-5;

}  // namespace

// A delay of 0.5 and three loops of 2 seconds give 6.5. The infinity for endless nodes keeps
// GoTo's clamp from stopping them.
double TweenNode::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * static_cast<double>(loops);
}

float TweenNode::EaseAt(double legTime) const {
    if (duration <= 0.0f) {
        if (customEase) return (*customEase)(1.0f);
        return EaseValue(ease, 0.0f, 0.0f, overshoot, period);
    }
    if (customEase) {
        const float t = static_cast<float>(std::clamp(legTime / duration, 0.0, 1.0));
        return (*customEase)(t);
    }
    return EaseValue(ease, static_cast<float>(legTime), duration, overshoot, period);
}

// An exception is logged here and goes no further; escaping into the manager's Pass, it would
// leave the pass depth raised and the list never compacted.
void TweenNode::Fire(const CallbackPtr& callback) {
    if (!callback || !*callback) return;
    const CallbackPtr keep = callback;  // the callback may replace itself
    try {
        (*keep)();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween callback error: ") + e.what());
    } catch (...) {
        Log::Error("Tween callback error: unknown exception");
    }
}

void TweenNode::Evaluate(double legTime, int loopIndex, bool /*callbacks*/) {
    if (!TargetsAlive()) return;
    ApplyProgress(EaseAt(legTime), loopIndex);
}

void TweenNode::GoTo(double to, bool callbacks) {
    const double full = FullDuration();
    if (!Endless() && full - to < kBoundarySnap) to = full;
    to = std::clamp(to, 0.0, full);
    const bool forward = to >= position;
    position = to;

    if (to < static_cast<double>(delay)) {
        if (started) Rewind();
        // Rewind has set the position to 0, so the place within the delay is put back.
        position = to;
        return;
    }
    if (!started) {
        started = true;
        if (TargetsAlive()) Startup();
        if (callbacks && !startFired) {
            startFired = true;
            Fire(onStart);
            if (!active) return;
        }
    }

    const double local = to - static_cast<double>(delay);
    int loopIndex = 0;
    double inLoop = 0.0;
    int done = 0;
    if (duration <= 0.0f) {
        // With no length there is nothing to step through, so all loops count as done at once.
        loopIndex = std::max(0, loops - 1);
        done = std::max(1, loops);
    } else {
        // With a 2-second duration, a local time of 3 gives k = 1.5, so loop 1 at 1 second;
        // 3.999995 is snapped to k = 2, the start of loop 2.
        const double d = duration;
        double k = local / d;
        const double nearest = std::round(k);
        if (std::fabs(local - nearest * d) < kBoundarySnap) k = nearest;
        const double whole = std::floor(k);
        // Converting a double too large for int is undefined, so a long endless run is capped.
        loopIndex = static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max() - 1)));
        inLoop = std::max(0.0, (k - whole) * d);
        done = loopIndex;
        // At the very end of three loops floor gives 3; the last loop, 2, is shown at its full
        // length instead.
        if (!Endless() && loopIndex >= loops) {
            loopIndex = loops - 1;
            inLoop = d;
            done = loops;
        }
    }
    const bool backLeg = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    const double legTime = backLeg ? static_cast<double>(duration) - inLoop : inLoop;

    Evaluate(legTime, loopIndex, callbacks && forward);
    if (!active) return;
    if (callbacks) {
        Fire(onUpdate);
        if (!active) return;
    }
    if (forward) {
        // One long step may cross several loops, and OnStepComplete fires for each.
        while (completedLoops < done) {
            ++completedLoops;
            if (callbacks) {
                Fire(onStepComplete);
                if (!active) return;
            }
        }
    } else {
        completedLoops = std::min(completedLoops, done);
    }
    const bool nowComplete = !Endless() && to >= full;
    if (nowComplete && !complete) {
        complete = true;
        if (callbacks && forward) Fire(onComplete);
    } else if (!nowComplete) {
        complete = false;
    }
}

void TweenNode::Rewind() {
    if (started && TargetsAlive()) ApplyProgress(0.0f, 0);
    position = 0.0;
    completedLoops = 0;
    complete = false;
}

void TweenNode::CompleteTimeline(bool callbacks) {
    if (Endless()) return;
    begun = true;
    GoTo(FullDuration(), callbacks);
}

void TweenNode::MarkKilled(bool fireKill) {
    if (!active) return;
    // Cleared before OnKill, so a callback that kills the tween again returns at once.
    active = false;
    if (fireKill) Fire(onKill);
}

}  // namespace engine::tween::detail
