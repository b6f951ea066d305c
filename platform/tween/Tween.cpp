/*
 * Implements the handles through which callers configure, steer and query tweens and sequences. A
 * handle owns nothing: it locks a weak pointer through live(), so a call on a killed or unset
 * tween falls through to a no-op or a default answer. Settings are written straight into the
 * shared node, so copies of a handle see each other's changes, while killing, completing, seeking
 * and restarting go through TweenManager. Sequence placement passes the step's node to
 * SequenceNode, which reports whether it took it, and a refusal is logged.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Log.h"
#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenManager.h"

namespace engine::tween {

namespace detail {

// Not a template, so that the From template in the header can log without pulling in the logger.
void LogFromTypeMismatch() { Log::Error("Tween From(value): the value's type is not the tween's value type"); }

namespace {

// An empty function becomes a null pointer, so passing one to an On... setter clears the callback
// set before. Each setter replaces the earlier callback; they do not add up.
CallbackPtr Wrap(std::function<void()> callback) {
    if (!callback) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(callback));
}

}  // namespace

// The returned shared_ptr keeps the node's memory valid for the caller's scope, even if the node
// is killed meanwhile. A node that still exists but is no longer active counts as dead.
template <class Self>
std::shared_ptr<TweenNode> TweenHandle<Self>::live() const {
    auto n = node_.lock();
    return (n && n->active) ? n : nullptr;
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
    if (auto n = live()) {
        // Unset resolves here, once, to the manager's default, or to OutQuad for a node without a
        // manager; a later change of the default does not reach this tween.
        n->ease = ease == Ease::Unset ? (n->manager ? n->manager->defaultEase() : Ease::OutQuad) : ease;
        // Custom only makes sense with a stored function. Asking for it after a curve or function
        // was set keeps that one; without any, the ease falls back to Linear.
        if (ease == Ease::Custom && !n->customEase) n->ease = Ease::Linear;
        if (ease != Ease::Custom) n->customEase.reset();
    }
    return self();
}

// The one-argument overload runs first to resolve Unset and Custom. The overshoot field doubles as
// the amplitude, which is how the three-argument overload passes its own through here.
template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float overshootOrAmplitude) {
    SetEase(ease);
    if (auto n = live()) n->overshoot = overshootOrAmplitude;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease, amplitude);
    if (auto n = live()) n->period = period;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(const anim::AnimationCurve& curve) {
    // The lambda holds its own copy of the curve, so the caller's curve may change or go away
    // afterwards.
    return SetEase(std::function<float(float)>([curve](float t) { return curve.Evaluate(t); }));
}

template <class Self>
Self& TweenHandle<Self>::SetEase(std::function<float(float)> ease) {
    if (auto n = live()) {
        // An empty function leaves the current ease untouched instead of storing something that
        // would throw when called.
        if (!ease) return self();
        n->customEase = std::make_shared<const std::function<float(float)>>(std::move(ease));
        n->ease = Ease::Custom;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    auto n = live();
    if (!n) return self();
    if (n->begun || n->IsNested()) {
        Log::Warning("Tween SetDelay ignored: the tween has begun or is placed in a sequence");
        return self();
    }
    if (n->kind() == TweenNode::Kind::Sequence) {
        static_cast<SequenceNode&>(*n).InsertLeadingDelay(seconds);
    } else {
        // A negative wait is stored as 0.
        n->delay = std::max(0.0f, seconds);
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    auto n = live();
    if (!n) return self();
    if (n->IsNested()) {
        Log::Warning("Tween SetLoops ignored: the tween is placed in a sequence");
        return self();
    }
    // The stored count is never 0: 0 becomes 1, and anything below zero, such as -5, becomes the
    // single endless value -1.
    if (loops == 0) loops = 1;
    if (loops < 0) loops = -1;
    // An endless tween of no length would loop forever within one pass.
    if (loops < 0 && n->duration <= 0.0f && n->kind() != TweenNode::Kind::Sequence) loops = 1;
    n->loops = loops;
    n->loopType = type;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
    // Without effect once the tween has started, because the end value has been worked out by
    // then.
    if (auto n = live(); n && !n->started) n->relative = relative;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetSnapping(bool snapping) {
    if (auto n = live()) n->snapping = snapping;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    if (auto n = live()) n->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetId(std::string_view id) {
    if (auto n = live()) n->stringId = std::string(id);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetId(std::int64_t id) {
    if (auto n = live()) {
        n->intId = id;
        // The flag tells an id of 0 from no id. The number and the string id are separate fields,
        // so a tween can carry both.
        n->hasIntId = true;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const Object& target) {
    if (auto n = live()) n->target = TweenTarget(target);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const void* key, std::shared_ptr<const engine::detail::Liveness> liveness) {
    if (auto n = live()) n->target = TweenTarget(key, std::move(liveness));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLink(const Object& object) {
    // Kept apart from the target, so linking does not change which object the by-target controls
    // find.
    if (auto n = live()) n->link = TweenTarget(object);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(UpdateType type) {
    if (auto n = live()) n->updateType = type;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> callback) {
    if (auto n = live()) n->onStart = Wrap(std::move(callback));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback) {
    if (auto n = live()) n->onUpdate = Wrap(std::move(callback));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStepComplete(std::function<void()> callback) {
    if (auto n = live()) n->onStepComplete = Wrap(std::move(callback));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
    if (auto n = live()) n->onComplete = Wrap(std::move(callback));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnKill(std::function<void()> callback) {
    if (auto n = live()) n->onKill = Wrap(std::move(callback));
    return self();
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) const {
    // The local shared_ptr holds the node through the call, so the reference stays valid even if
    // the manager lets go of it.
    if (auto n = live()) TweenManager::KillNode(*n, complete);
}

template <class Self>
void TweenHandle<Self>::Complete() const {
    if (auto n = live()) TweenManager::CompleteNode(*n);
}

template <class Self>
void TweenHandle<Self>::Goto(float time, bool andPlay) const {
    if (auto n = live()) TweenManager::GotoNode(*n, time, andPlay);
}

template <class Self>
void TweenHandle<Self>::Pause() const {
    // A nested tween has no play state of its own to change; its sequence drives it.
    if (auto n = live(); n && !n->IsNested()) n->playing = false;
}

template <class Self>
void TweenHandle<Self>::Play() const {
    if (auto n = live(); n && !n->IsNested()) n->playing = true;
}

template <class Self>
void TweenHandle<Self>::TogglePause() const {
    if (auto n = live(); n && !n->IsNested()) n->playing = !n->playing;
}

template <class Self>
void TweenHandle<Self>::Restart() const {
    if (auto n = live()) TweenManager::RestartNode(*n, true);
}

template <class Self>
void TweenHandle<Self>::Rewind() const {
    if (auto n = live()) TweenManager::RestartNode(*n, false);
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return live() != nullptr;
}

// The play state is read from the outermost sequence, completion from the node itself. A finished
// step in a running sequence therefore answers false, and so does an unfinished step in a paused
// one.
template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    auto n = live();
    if (!n) return false;
    const TweenNode* root = n.get();
    while (root->parent) root = root->parent;
    return root->playing && !n->complete;
}

// False for a dead handle too, so a tween that was auto-killed on completing does not answer true
// afterwards.
template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    auto n = live();
    return n && n->complete;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    auto n = live();
    if (!n) return 0.0f;
    // Position counts the delay. With position 2.5, delay 0.5 and duration 1.5, this gives 2.0;
    // without loops the remainder is 0.5 into the second loop. During the wait it is clamped to 0.
    const double after = std::max(0.0, n->position - static_cast<double>(n->delay));
    if (includeLoops || n->duration <= 0.0f) return static_cast<float>(after);
    // At the very end the remainder would be 0 (3.0 over 1.5), so a complete tween answers its
    // full length.
    if (n->complete) return n->duration;
    return static_cast<float>(std::fmod(after, static_cast<double>(n->duration)));
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    auto n = live();
    if (!n) return 0.0f;
    // A sequence's delay was placed as an interval before its steps, so its length counts it.
    const float lead = n->kind() == TweenNode::Kind::Sequence ? n->delay : 0.0f;
    if (!includeLoops) return lead + n->duration;
    if (n->Endless()) return std::numeric_limits<float>::infinity();
    // The lead is counted once, not per loop: delay 1, duration 2 and 3 loops give 7 for a
    // sequence and 6 for a plain tween.
    return lead + n->duration * static_cast<float>(n->loops);
}

template <class Self>
float TweenHandle<Self>::Delay() const {
    auto n = live();
    return n ? n->delay : 0.0f;
}

template <class Self>
int TweenHandle<Self>::Loops() const {
    auto n = live();
    return n ? n->loops : 0;
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    auto n = live();
    return n ? n->completedLoops : 0;
}

// The member templates are defined only in this source file, so these instantiations provide the
// code the header declares extern. Another Self type would need its own line here to link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace detail

// MakeFrom does the work and returns false when it cannot; a dead handle is passed over without a
// log entry.
Tween& Tween::From(bool relative) {
    auto n = live();
    if (n && !n->MakeFrom(relative)) Log::Error("Tween From() needs a value tween that has not started");
    return *this;
}

Sequence Sequence::Create() {
    TweenManager& manager = TweenManager::Current();
    auto node = std::make_shared<detail::SequenceNode>();
    manager.InitNode(*node);
    manager.Add(node);
    // The handle takes only a weak pointer, so it does not keep the node alive once the local one
    // goes out of scope.
    return Sequence(node);
}

namespace {

// A Sequence can be constructed from any node pointer, so the kind is checked before the cast.
// Null covers dead handles as well.
detail::SequenceNode* AsSequence(const std::shared_ptr<detail::TweenNode>& n) {
    return (n && n->kind() == detail::TweenNode::Kind::Sequence) ? static_cast<detail::SequenceNode*>(n.get())
                                                                 : nullptr;
}

void Refused() {
    Log::Error("Sequence: a tween that has begun, is killed or is in another sequence cannot be placed");
}

// A callback is placed as a step whose onComplete is the function. The node is not added to the
// manager here, only handed to the sequence.
std::shared_ptr<detail::TweenNode> MakeCallbackNode(const detail::TweenNode& sequence, std::function<void()> callback) {
    auto node = std::make_shared<detail::TweenNode>(detail::TweenNode::Kind::Callback);
    if (sequence.manager) sequence.manager->InitNode(*node);
    node->ease = Ease::Linear;
    node->onComplete = detail::Wrap(std::move(callback));
    return node;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    // Uses node() rather than live() for the step, so a killed or empty tween reaches SequenceNode
    // as it is and can be refused with a log entry. A dead sequence handle does nothing, silently.
    if (auto* s = AsSequence(live()); s && !s->Append(tween.node())) Refused();
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(live()); s && !s->Join(tween.node())) Refused();
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto* s = AsSequence(live()); s && !s->Insert(atTime, tween.node())) Refused();
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = AsSequence(live()); s && !s->Prepend(tween.node())) Refused();
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(live())) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(live())) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(live()); s && !s->Append(MakeCallbackNode(*s, std::move(callback)))) Refused();
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(live()); s && !s->Prepend(MakeCallbackNode(*s, std::move(callback)))) Refused();
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* s = AsSequence(live()); s && !s->Insert(atTime, MakeCallbackNode(*s, std::move(callback)))) Refused();
    return *this;
}

}  // namespace engine::tween
