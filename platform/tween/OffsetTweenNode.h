#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/tween/TweenNode.h"

namespace engine::tween::detail {

// Waypoint offsets of a punch: swings of falling size around 0, alternating sides (the back
// swings scaled by elasticity), then 0. One swing per 1 / vibrato seconds, at least two.
std::vector<Vector2> PunchWaypoints(const Vector2& punch, int vibrato, float elasticity, float duration);
std::vector<Vector3> PunchWaypoints(const Vector3& punch, int vibrato, float elasticity, float duration);
// Waypoint offsets of a shake, drawn from the runtime's seeded generator: each one heads roughly
// opposite the last, turned by up to `randomness` degrees; sizes fall to 0 when fading out; the
// last waypoint is 0.
std::vector<Vector2> ShakeWaypoints(const Vector2& strength, int vibrato, float randomness, bool fadeOut,
                                    float duration);
std::vector<Vector3> ShakeWaypoints(const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                                    float duration);

// A punch or shake: an offset that follows waypoints over the tween's progress and ends at 0,
// applied to the value captured at the start (so it ends exactly there). Punches glide between
// waypoints, shakes move in straight steps.
template <class S, class V>
class OffsetTweenNode final : public TweenNode {
public:
    enum class Shape { Punch, Shake };

    OffsetTweenNode(std::function<S()> capture, std::function<void(const S&, const V&)> apply, Shape shape,
                    const V& amount, int vibrato, float elasticityOrRandomness, bool fadeOut)
        : TweenNode(Kind::Tweener),
          capture_(std::move(capture)),
          apply_(std::move(apply)),
          shape_(shape),
          amount_(amount),
          vibrato_(vibrato),
          param_(elasticityOrRandomness),
          fadeOut_(fadeOut) {}

protected:
    void Startup() override {
        start_ = capture_();
        waypoints_ = shape_ == Shape::Punch ? PunchWaypoints(amount_, vibrato_, param_, duration)
                                            : ShakeWaypoints(amount_, vibrato_, param_, fadeOut_, duration);
        waypoints_.insert(waypoints_.begin(), V(0.0f));
    }

    void ApplyProgress(float p, int /*loopIndex*/) override {
        V offset(0.0f);
        const int segments = static_cast<int>(waypoints_.size()) - 1;
        if (segments > 0 && p > 0.0f && p < 1.0f) {
            const float scaled = p * static_cast<float>(segments);
            const int i = std::min(segments - 1, static_cast<int>(std::floor(scaled)));
            float s = scaled - static_cast<float>(i);
            if (shape_ == Shape::Punch) s = 0.5f - 0.5f * std::cos(s * Mathf::PI);
            const V& a = waypoints_[static_cast<std::size_t>(i)];
            const V& b = waypoints_[static_cast<std::size_t>(i + 1)];
            offset = a + (b - a) * s;
        }
        if (snapping) offset = glm::round(offset);
        apply_(start_, offset);
    }

private:
    std::function<S()> capture_;
    std::function<void(const S&, const V&)> apply_;
    Shape shape_;
    V amount_;
    int vibrato_;
    float param_;
    bool fadeOut_;
    S start_{};
    std::vector<V> waypoints_;
};

}  // namespace engine::tween::detail
