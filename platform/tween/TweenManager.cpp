/*
 * Holds the root tweens in creation order and moves their playheads when the world's frame and
 * fixed phases call in. Pass ends tweens whose target or link is gone, starts new ones at time 0,
 * advances the rest and auto-kills those that finish. The controls by target or id share one loop,
 * ForEachRoot, which applies an action to each match. Killing only marks a node; it leaves the
 * list when the outermost pass ends, so code that walks the list must skip inactive and nested
 * nodes.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenNode.h"

namespace engine::tween {

// Handles of the two phase callbacks, kept so that the destructor can remove them.
struct TweenManager::Hooks {
    PhaseHandle frame;
    PhaseHandle fixed;
};

// Leaves `world_` and `hooks_` null, so the destructor has nothing to unhook. Defined here because
// the unique_ptr needs the full Hooks type to delete it.
TweenManager::TweenManager() = default;

TweenManager::TweenManager(World& world) : world_(&world), hooks_(std::make_unique<Hooks>()) {
    // Both callbacks capture `this`, so the manager must stay at its address until the destructor
    // has removed them.
    hooks_->frame = world.AddPhaseCallback(FramePhase::FrameTweens,
                                           [this] { FramePass(Time::deltaTime(), Time::unscaledDeltaTime()); });
    hooks_->fixed = world.AddPhaseCallback(FramePhase::FixedTweens, [this] { FixedPass(Time::fixedDeltaTime()); });
}

TweenManager::~TweenManager() {
    // Teardown: nothing is completed or told; the objects the callbacks reach may be gone.
    for (auto& node : roots_) node->MarkKilled(false);
    if (hooks_ && world_) {
        world_->RemovePhaseCallback(hooks_->frame);
        world_->RemovePhaseCallback(hooks_->fixed);
    }
}

TweenManager& TweenManager::Current() {
    if (World* world = World::Current()) return world->Service<TweenManager>();
    // No world: tweens made now are kept by a manager nothing drives, so they never run.
    static TweenManager orphan;
    static bool told = false;
    if (!told) {
        told = true;
        Log::Error("Tweens made without a world never play");
    }
    return orphan;
}

// Copies the defaults, so changing them later does not touch nodes already made. Sequences and
// callbacks keep the ease they were constructed with.
void TweenManager::InitNode(detail::TweenNode& node) const {
    node.manager = const_cast<TweenManager*>(this);
    node.autoKill = defaultAutoKill_;
    node.updateType = defaultUpdate_;
    if (node.kind() == detail::TweenNode::Kind::Tweener) node.ease = defaultEase_;
}

// Appending keeps the list in creation order, which is also the update order, and serials rise
// along with it.
void TweenManager::Add(const std::shared_ptr<detail::TweenNode>& node) {
    node->serial = nextSerial_++;
    roots_.push_back(node);
}

void TweenManager::FramePass(float scaledDelta, float unscaledDelta) { Pass(false, scaledDelta, unscaledDelta); }

void TweenManager::FixedPass(float stepDelta) { Pass(true, stepDelta, stepDelta); }

// One walk over the roots for either phase; `fixed` selects the nodes whose update type is Fixed,
// or all the others.
void TweenManager::Pass(bool fixed, float scaledDelta, float unscaledDelta) {
    ++passDepth_;
    // Tweens made by callbacks during this pass wait for the next one.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The raw pointer survives a callback that adds tweens: the vector may move its
        // shared_ptrs, but the node stays where it is, and no entry is removed before the depth is
        // back to zero.
        detail::TweenNode* node = roots_[i].get();
        // A nested node may still be listed here until the next Compact; its sequence moves it, so
        // advancing it here too would move it twice.
        if (!node->active || node->IsNested()) continue;
        if ((node->updateType == UpdateType::Fixed) != fixed) continue;
        // Tested before `playing`, so a paused tween whose target has gone is ended as well.
        if (!node->TargetsAlive()) {
            node->MarkKilled(true);
            continue;
        }
        if (!node->playing || node->complete) continue;
        // The first pass shows time 0 and adds no delta, so time from before the tween began is
        // not counted. With passes of 0.02 the playhead goes 0, 0.02, 0.04.
        if (!node->begun) {
            node->begun = true;
            node->GoTo(0.0, true);
        } else {
            const float dt = (!fixed && node->updateType == UpdateType::Unscaled) ? unscaledDelta : scaledDelta;
            node->GoTo(node->position + static_cast<double>(dt), true);
        }
        // With autoKill off, a complete tween stays listed and is skipped by the test above until
        // something moves it back from its end.
        if (node->active && node->complete && node->autoKill) node->MarkKilled(true);
    }
    --passDepth_;
    // A callback may run a pass of its own; compacting in that inner pass would shrink the list
    // under the outer loop's fixed count.
    if (passDepth_ == 0) Compact();
}

// remove_if keeps the order of the remaining nodes, and so the update order.
void TweenManager::Compact() {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                [](const std::shared_ptr<detail::TweenNode>& n) { return !n->active || n->IsNested(); }),
                 roots_.end());
}

// Returns the matches, not the changes: completing an endless tween does nothing but still counts.
// A node killed by an earlier node's callback is skipped, so if KillAll meets three roots and the
// first one's OnKill kills the third, the result is 2.
template <class Pred, class Action>
int TweenManager::ForEachRoot(Pred pred, Action action) {
    int matched = 0;
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Hold the node: an action's callbacks may add tweens (growing the list).
        const std::shared_ptr<detail::TweenNode> node = roots_[i];
        if (!node->active || node->IsNested() || !pred(*node)) continue;
        action(*node);
        ++matched;
    }
    return matched;
}

namespace {

// Going through Object gives the address of the Object part, whatever derived type the caller
// holds.
const void* Key(const Object& o) { return static_cast<const void*>(&o); }

auto ByTarget(const void* key) {
    return [key](const detail::TweenNode& n) { return n.target.Is(key); };
}
// Holds a view of the caller's text, so the predicate must not outlive the call. A tween without
// an id matches nothing, not even an empty `id`.
auto ByStringId(std::string_view id) {
    return [id](const detail::TweenNode& n) { return !n.stringId.empty() && n.stringId == id; };
}
// `hasIntId` tells an id of 0 from no id at all.
auto ByIntId(std::int64_t id) {
    return [id](const detail::TweenNode& n) { return n.hasIntId && n.intId == id; };
}
auto Any() {
    return [](const detail::TweenNode&) { return true; };
}

}  // namespace

// With `complete` the completion callbacks run before OnKill. An endless tween has no end to go
// to, so it is killed where it stands.
void TweenManager::KillNode(detail::TweenNode& node, bool complete) {
    if (!node.active || node.IsNested()) return;
    if (complete && !node.Endless()) {
        node.CompleteTimeline(true);
        // A completion callback may already have killed the node.
        if (!node.active) return;
    }
    node.MarkKilled(true);
}

void TweenManager::CompleteNode(detail::TweenNode& node) {
    if (!node.active || node.IsNested() || node.Endless() || node.complete) return;
    node.CompleteTimeline(true);
    if (node.active && node.autoKill) node.MarkKilled(true);
}

// A node that has not begun needs only the flag, since its first pass starts it at 0 anyway.
// Otherwise Rewind clears the loop count and completion before GoTo shows time 0; OnStart does not
// fire again, because `startFired` stays set.
void TweenManager::RestartNode(detail::TweenNode& node, bool play) {
    if (!node.active || node.IsNested()) return;
    if (node.begun) {
        node.Rewind();
        node.GoTo(0.0, true);
    }
    node.playing = play;
}

// `time` counts from the end of the delay: with a delay of 0.5, time 1.5 puts the playhead at 2.0,
// and a negative time at 0.5. The jump itself fires no start, update or completion callbacks.
void TweenManager::GotoNode(detail::TweenNode& node, float time, bool play) {
    if (!node.active || node.IsNested()) return;
    // Without this the next pass would treat the node as new and send it back to 0.
    node.begun = true;
    node.GoTo(static_cast<double>(node.delay) + std::max(0.0f, time), false);
    node.playing = play;
    // A jump to the end that does not play on leaves the tween alive, so it can still be moved
    // back.
    if (node.active && node.complete && node.autoKill && play) node.MarkKilled(true);
}

int TweenManager::Kill(const Object& target, bool complete) {
    return ForEachRoot(ByTarget(Key(target)), [complete](detail::TweenNode& n) { KillNode(n, complete); });
}
int TweenManager::KillTarget(const void* key, bool complete) {
    return ForEachRoot(ByTarget(key), [complete](detail::TweenNode& n) { KillNode(n, complete); });
}
bool TweenManager::IsTweeningTarget(const void* key, bool onlyPlaying) const {
    return std::any_of(roots_.begin(), roots_.end(), [&](const std::shared_ptr<detail::TweenNode>& n) {
        return n->active && !n->IsNested() && n->target.Is(key) && (!onlyPlaying || (n->playing && !n->complete));
    });
}
int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEachRoot(ByStringId(id), [complete](detail::TweenNode& n) { KillNode(n, complete); });
}
int TweenManager::Kill(std::int64_t id, bool complete) {
    return ForEachRoot(ByIntId(id), [complete](detail::TweenNode& n) { KillNode(n, complete); });
}
int TweenManager::KillAll(bool complete) {
    return ForEachRoot(Any(), [complete](detail::TweenNode& n) { KillNode(n, complete); });
}
int TweenManager::Complete(const Object& target) {
    return ForEachRoot(ByTarget(Key(target)), [](detail::TweenNode& n) { CompleteNode(n); });
}
int TweenManager::Complete(std::string_view id) {
    return ForEachRoot(ByStringId(id), [](detail::TweenNode& n) { CompleteNode(n); });
}
int TweenManager::CompleteAll() {
    return ForEachRoot(Any(), [](detail::TweenNode& n) { CompleteNode(n); });
}
int TweenManager::Pause(const Object& target) {
    return ForEachRoot(ByTarget(Key(target)), [](detail::TweenNode& n) { n.playing = false; });
}
int TweenManager::Pause(std::string_view id) {
    return ForEachRoot(ByStringId(id), [](detail::TweenNode& n) { n.playing = false; });
}
int TweenManager::PauseAll() {
    return ForEachRoot(Any(), [](detail::TweenNode& n) { n.playing = false; });
}
// Sets only the flag, so a complete tween that was kept alive stays at its end until it is
// restarted.
int TweenManager::Play(const Object& target) {
    return ForEachRoot(ByTarget(Key(target)), [](detail::TweenNode& n) { n.playing = true; });
}
int TweenManager::Play(std::string_view id) {
    return ForEachRoot(ByStringId(id), [](detail::TweenNode& n) { n.playing = true; });
}
int TweenManager::PlayAll() {
    return ForEachRoot(Any(), [](detail::TweenNode& n) { n.playing = true; });
}
int TweenManager::Restart(const Object& target) {
    return ForEachRoot(ByTarget(Key(target)), [](detail::TweenNode& n) { RestartNode(n, true); });
}
int TweenManager::Restart(std::string_view id) {
    return ForEachRoot(ByStringId(id), [](detail::TweenNode& n) { RestartNode(n, true); });
}
int TweenManager::Rewind(const Object& target) {
    return ForEachRoot(ByTarget(Key(target)), [](detail::TweenNode& n) { RestartNode(n, false); });
}
int TweenManager::Rewind(std::string_view id) {
    return ForEachRoot(ByStringId(id), [](detail::TweenNode& n) { RestartNode(n, false); });
}

// Without `onlyPlaying`, paused tweens and finished ones kept alive count too.
bool TweenManager::IsTweening(const Object& target, bool onlyPlaying) const {
    return std::any_of(roots_.begin(), roots_.end(), [&](const std::shared_ptr<detail::TweenNode>& n) {
        return n->active && !n->IsNested() && n->target.Is(Key(target)) && (!onlyPlaying || (n->playing && !n->complete));
    });
}

bool TweenManager::IsTweening(std::string_view id, bool onlyPlaying) const {
    return std::any_of(roots_.begin(), roots_.end(), [&](const std::shared_ptr<detail::TweenNode>& n) {
        return n->active && !n->IsNested() && !n->stringId.empty() && n->stringId == id &&
               (!onlyPlaying || (n->playing && !n->complete));
    });
}

// Elapsed time stays 0 during the delay: with a delay of 0.5, position 0.3 gives 0 and position
// 2.0 gives 1.5.
TweenInfo TweenManager::InfoOf(const detail::TweenNode& n) {
    TweenInfo info;
    info.target = n.target.Get();
    info.stringId = n.stringId;
    info.intId = n.intId;
    info.hasIntId = n.hasIntId;
    info.isSequence = n.kind() == detail::TweenNode::Kind::Sequence;
    info.isPlaying = n.active && n.playing && !n.complete;
    info.elapsed = static_cast<float>(std::max(0.0, n.position - static_cast<double>(n.delay)));
    info.duration = n.duration;
    info.loops = n.loops;
    info.completedLoops = n.completedLoops;
    info.updateType = n.updateType;
    return info;
}

std::vector<TweenInfo> TweenManager::ActiveTweens() const {
    std::vector<TweenInfo> out;
    for (const auto& n : roots_)
        if (n->active && !n->IsNested()) out.push_back(InfoOf(*n));
    return out;
}

std::vector<TweenInfo> TweenManager::ActiveTweens(const Object& target) const {
    std::vector<TweenInfo> out;
    for (const auto& n : roots_)
        if (n->active && !n->IsNested() && n->target.Is(Key(target))) out.push_back(InfoOf(*n));
    return out;
}

std::vector<TweenInfo> TweenManager::ActiveTweens(std::string_view id) const {
    std::vector<TweenInfo> out;
    for (const auto& n : roots_)
        if (n->active && !n->IsNested() && !n->stringId.empty() && n->stringId == id) out.push_back(InfoOf(*n));
    return out;
}

// The list's size would be too high, since killed and nested nodes stay in it until a pass
// compacts it.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(roots_.begin(), roots_.end(), [](const std::shared_ptr<detail::TweenNode>& n) {
        return n->active && !n->IsNested();
    }));
}

}  // namespace engine::tween
