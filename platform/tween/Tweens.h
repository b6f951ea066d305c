#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Math.h"
#include "platform/tween/OffsetTweenNode.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweenNode.h"

namespace engine::tween {

namespace detail {
// Applies the manager's defaults, sets the duration and registers the node as a root.
Tween Register(const std::shared_ptr<TweenNode>& node, float duration);
}  // namespace detail

// A tween of whatever `getter` returns (float, double, int, Vector2/3/4, Color), from the value
// it has when the tween starts to `end`. Int tweens round half to even. Held by nothing: a
// getter or setter that reaches into a scene object takes the owner form below.
template <class G, class S>
Tween To(G getter, S setter, const std::decay_t<std::invoke_result_t<G&>>& end, float duration) {
    using T = std::decay_t<std::invoke_result_t<G&>>;
    auto node = std::make_shared<detail::ValueTweenNode<T>>(std::function<T()>(std::move(getter)),
                                                            std::function<void(const T&)>(std::move(setter)), end);
    return detail::Register(node, duration);
}

// The same, owned by `owner` (the component or object the getter and setter reach into), which
// is the tween's target: once the owner is destroyed the tween is killed without completing and
// neither function runs again.
template <class G, class S>
Tween To(const Object& owner, G getter, S setter, const std::decay_t<std::invoke_result_t<G&>>& end,
         float duration) {
    Tween tween = To(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(owner);
    return tween;
}

// A tween of a value held by no object: `onValue` gets every value from `from` to `to`.
template <class T>
Tween Virtual(const T& from, const T& to, float duration, std::function<void(const T&)> onValue) {
    auto node = std::make_shared<detail::ValueTweenNode<T>>(nullptr, std::move(onValue), to);
    node->SetStartValue(from, false);
    return detail::Register(node, duration);
}

// Calls `callback` after `delay` seconds (scaled, or unscaled when asked). A delay of 0 calls it
// at the next tween pass, never inside this call.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

// Punch and shake of any 2D or 3D value (see the transform shortcuts for their meaning).
template <class V, class G, class S>
Tween Punch(G getter, S setter, const V& punch, float duration, int vibrato = 10, float elasticity = 1.0f) {
    std::function<void(const V&)> set(std::move(setter));
    auto node = std::make_shared<detail::OffsetTweenNode<V, V>>(
        std::function<V()>(std::move(getter)),
        [set](const V& start, const V& offset) { set(start + offset); },
        detail::OffsetTweenNode<V, V>::Shape::Punch, punch, vibrato, elasticity, false);
    return detail::Register(node, duration);
}

template <class V, class G, class S>
Tween Shake(G getter, S setter, float duration, const V& strength, int vibrato = 10, float randomness = 90.0f,
            bool fadeOut = true) {
    std::function<void(const V&)> set(std::move(setter));
    auto node = std::make_shared<detail::OffsetTweenNode<V, V>>(
        std::function<V()>(std::move(getter)),
        [set](const V& start, const V& offset) { set(start + offset); },
        detail::OffsetTweenNode<V, V>::Shape::Shake, strength, vibrato, randomness, fadeOut);
    return detail::Register(node, duration);
}

// Controls over the current world's root tweens (see TweenManager). Return how many matched.
int Kill(const Object& target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int Kill(std::int64_t id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const Object& target);
int Complete(std::string_view id);
int CompleteAll();
int Pause(const Object& target);
int Pause(std::string_view id);
int Play(const Object& target);
int Play(std::string_view id);
int Restart(const Object& target);
int Restart(std::string_view id);
int Rewind(const Object& target);
int Rewind(std::string_view id);
bool IsTweening(const Object& target, bool onlyPlaying = false);
bool IsTweening(std::string_view id, bool onlyPlaying = false);

}  // namespace engine::tween
