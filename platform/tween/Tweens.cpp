/*
 * Gives callers free functions over the manager that TweenManager::Current() returns, looked up
 * afresh on each call. New nodes go through Register, which has the manager set them up, stores
 * the duration, adds them and returns a handle; DelayedCall is built on it. The remaining
 * functions pass their arguments straight on and return the manager's answer.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace engine::tween {

namespace detail {

Tween Register(const std::shared_ptr<TweenNode>& node, float duration) {
    TweenManager& manager = TweenManager::Current();
    // Defaults go in first so that the duration, and whatever a caller sets after Register
    // returns, is not overwritten by them. The duration is stored before Add, so the manager
    // receives a node whose length is known.
    manager.InitNode(*node);
    // A negative duration becomes 0, and so does NaN, because std::max keeps its first argument
    // when the comparison fails.
    node->duration = std::max(0.0f, duration);
    manager.Add(node);
    return Tween(node);
}

}  // namespace detail

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto node = std::make_shared<detail::TweenNode>(detail::TweenNode::Kind::Callback);
    // The delay serves as the node's duration, so the callback can simply be the completion
    // handler.
    Tween tween = detail::Register(node, delay);
    // Ease and clock are set after Register, since the defaults applied there could replace them.
    node->ease = Ease::Linear;
    if (ignoreTimeScale) node->updateType = UpdateType::Unscaled;
    tween.OnComplete(std::move(callback));
    return tween;
}

int Kill(const Object& target, bool complete) { return TweenManager::Current().Kill(target, complete); }
int Kill(std::string_view id, bool complete) { return TweenManager::Current().Kill(id, complete); }
int Kill(std::int64_t id, bool complete) { return TweenManager::Current().Kill(id, complete); }
int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
int Complete(const Object& target) { return TweenManager::Current().Complete(target); }
int Complete(std::string_view id) { return TweenManager::Current().Complete(id); }
int CompleteAll() { return TweenManager::Current().CompleteAll(); }
int Pause(const Object& target) { return TweenManager::Current().Pause(target); }
int Pause(std::string_view id) { return TweenManager::Current().Pause(id); }
int Play(const Object& target) { return TweenManager::Current().Play(target); }
int Play(std::string_view id) { return TweenManager::Current().Play(id); }
int Restart(const Object& target) { return TweenManager::Current().Restart(target); }
int Restart(std::string_view id) { return TweenManager::Current().Restart(id); }
int Rewind(const Object& target) { return TweenManager::Current().Rewind(target); }
int Rewind(std::string_view id) { return TweenManager::Current().Rewind(id); }
bool IsTweening(const Object& target, bool onlyPlaying) { return TweenManager::Current().IsTweening(target, onlyPlaying); }
bool IsTweening(std::string_view id, bool onlyPlaying) { return TweenManager::Current().IsTweening(id, onlyPlaying); }

}  // namespace engine::tween
