#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/ValueTweenNode.h"

namespace engine {
class Object;
}
namespace engine::anim {
class AnimationCurve;
}

namespace engine::tween {

namespace detail {
class TweenNode;

// Settings, controls and queries shared by Tween and Sequence. Setters return the handle so they
// chain. A dead handle (killed, or never set) does nothing and answers defaults.
template <class Self>
class TweenHandle {
public:
    // --- settings ---
    Self& SetEase(Ease ease);
    // Back overshoot, or Flash count.
    Self& SetEase(Ease ease, float overshootOrAmplitude);
    // Elastic amplitude and period (0: 0.3 x duration), or Flash count and period.
    Self& SetEase(Ease ease, float amplitude, float period);
    // A curve read at normalised time 0..1.
    Self& SetEase(const anim::AnimationCurve& curve);
    Self& SetEase(std::function<float(float)> ease);
    // A tween waits this long before its first loop (OnStart fires after the wait); on a
    // sequence it is placed as an empty interval before everything placed so far (so a step
    // joined right after starts at time 0), and what still leads the timeline is played before
    // the first loop only. Only before the tween begins, and not on a tween already placed in a
    // sequence.
    Self& SetDelay(float seconds);
    // A count, or -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // End value = start value + the given value, taken when it starts.
    Self& SetRelative(bool relative = true);
    // Values rounded to whole numbers.
    Self& SetSnapping(bool snapping = true);
    // Killed when complete (default on); off keeps it for Restart, Rewind and Goto.
    Self& SetAutoKill(bool autoKill = true);
    Self& SetId(std::string_view id);
    Self& SetId(std::int64_t id);
    // The object this tween belongs to: by-target controls find it there, and it is killed
    // (without completing) when the object is destroyed.
    Self& SetTarget(const Object& target);
    // Ties the tween's life to another object as well: killed without completing when that object
    // is destroyed; it keeps playing while the object is inactive.
    Self& SetLink(const Object& object);
    // A target that is not a scene object (an asset): its address as identity and its liveness.
    Self& SetTarget(const void* key, std::shared_ptr<const engine::detail::Liveness> liveness);
    Self& SetUpdate(UpdateType type);
    Self& SetUpdate(bool ignoreTimeScale) {
        return SetUpdate(ignoreTimeScale ? UpdateType::Unscaled : UpdateType::Normal);
    }

    // After the delay, once.
    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

    // --- controls (a tween placed in a sequence is controlled through its sequence) ---
    void Kill(bool complete = false) const;
    // To the end, with every callback on the way; nothing for endless loops.
    void Complete() const;
    // To `time` seconds after the delay (loops included), without callbacks.
    void Goto(float time, bool andPlay = false) const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    // Back to the start values and playing again (start values are not taken anew).
    void Restart() const;
    // Back to the start values, paused.
    void Rewind() const;

    // --- queries ---
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds after the delay; with loops, over all of them.
    float Elapsed(bool includeLoops = true) const;
    // One loop or all of them; a sequence's length counts its delay as well.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

    std::shared_ptr<TweenNode> node() const { return node_.lock(); }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return !a.node_.owner_before(b.node_) && !b.node_.owner_before(a.node_);
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}
    Self& self() { return static_cast<Self&>(*this); }
    // The node while it is alive (active).
    std::shared_ptr<TweenNode> live() const;

    std::weak_ptr<TweenNode> node_;
};

}  // namespace detail

// A handle to one tween.
class Tween : public detail::TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenNode> node) : TweenHandle(std::move(node)) {}

    // Makes this a from-tween: the target jumps now to the end value given (or to current + that
    // value when relative), and tweens back to the value it had. Before the tween starts only.
    Tween& From(bool relative = false);
    // Starts from `value` instead of the value the target has when it starts; applied at once
    // unless told otherwise. The type must be the tween's value type.
    template <class T>
    Tween& From(const T& value, bool setImmediately = true);
};

// A handle to a sequence of tweens on one timeline.
class Sequence : public detail::TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenNode> node) : TweenHandle(std::move(node)) {}

    // A new, empty sequence in the current world; it begins at the next tween pass.
    static Sequence Create();

    // Placement, only before the sequence begins. A tween placed here leaves the manager's own
    // list and plays as part of the sequence. A tween that has begun, or sits in another
    // sequence, is refused (logged).
    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the start time of the step placed last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    // At time 0, moving everything else later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    operator Tween() const { return Tween(node_); }  // NOLINT: a sequence nests like a tween
};

extern template class detail::TweenHandle<Tween>;
extern template class detail::TweenHandle<Sequence>;

namespace detail {
void LogFromTypeMismatch();
}

template <class T>
Tween& Tween::From(const T& value, bool setImmediately) {
    auto n = live();
    if (!n || n->started) return *this;
    if (auto* typed = dynamic_cast<detail::ValueTweenNode<T>*>(n.get())) {
        typed->SetStartValue(value, setImmediately);
    } else {
        detail::LogFromTypeMismatch();
    }
    return *this;
}

}  // namespace engine::tween
