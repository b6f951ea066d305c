#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTypes.h"

namespace engine::tween {

class TweenManager;

namespace detail {

class SequenceNode;

// Callbacks are shared so that a callback may replace itself (or kill its tween) while it runs.
using CallbackPtr = std::shared_ptr<const std::function<void()>>;

// One tween, sequence or sequence callback. Handles (Tween, Sequence) point here weakly; the
// manager owns root nodes and a sequence owns its children.
//
// Timeline: `position` runs from 0 (the node's first pass, or its sequence reaching it) to
// FullDuration() = delay + duration x loops. Start values are captured when the position first
// passes the delay, which fires OnStart.
class TweenNode {
public:
    enum class Kind { Tweener, Sequence, Callback };

    explicit TweenNode(Kind kind) : kind_(kind) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    Kind kind() const { return kind_; }

    // --- settings (changed through the handles) ---
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    std::shared_ptr<const std::function<float(float)>> customEase;  // normalised time -> progress
    bool autoKill = true;
    bool relative = false;
    bool snapping = false;
    UpdateType updateType = UpdateType::Normal;
    std::string stringId;
    std::int64_t intId = 0;
    bool hasIntId = false;
    TweenTarget target;
    TweenTarget link;
    CallbackPtr onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- state ---
    TweenManager* manager = nullptr;
    SequenceNode* parent = nullptr;
    std::uint64_t serial = 0;
    bool active = true;    // false once killed
    bool begun = false;    // on a timeline: had its first pass, or its sequence reached it
    bool started = false;  // start values captured (the delay is over)
    bool startFired = false;
    bool playing = true;   // false while paused
    bool complete = false;
    double position = 0.0;
    int completedLoops = 0;

    double FullDuration() const;
    bool Endless() const { return loops < 0; }
    bool IsNested() const { return parent != nullptr; }
    // Target and link both alive (or never set).
    bool TargetsAlive() const { return target.Alive() && link.Alive(); }

    // Moves the playhead to `to` (delay included, clamped to the timeline) and shows that state.
    // Start, update, step-complete and complete callbacks fire only when `callbacks` is set and
    // the move goes forward. Stops early if a callback kills the node.
    void GoTo(double to, bool callbacks);
    // Back to position 0 showing the start values (captured ones are kept), not complete.
    virtual void Rewind();
    // The end of the last loop, with callbacks in time order; nothing for endless nodes.
    void CompleteTimeline(bool callbacks);

    // Turns a tween into a from-tween (target jumps to the from value now); tweeners only.
    virtual bool MakeFrom(bool /*relativeFrom*/) { return false; }

    // Marks this node (and a sequence's children) killed. Fires OnKill for this node only.
    virtual void MarkKilled(bool fireKill);

    float EaseAt(double legTime) const;

    static void Fire(const CallbackPtr& callback);

protected:
    // Captures start values. The target is alive when this runs.
    virtual void Startup() {}
    // Shows the state `legTime` seconds into the current leg (already mirrored on a yoyo's way
    // back) of loop `loopIndex`.
    virtual void Evaluate(double legTime, int loopIndex, bool callbacks);
    // Shows eased progress `progress` of loop `loopIndex`.
    virtual void ApplyProgress(float /*progress*/, int /*loopIndex*/) {}

private:
    Kind kind_;
};

}  // namespace detail
}  // namespace engine::tween
