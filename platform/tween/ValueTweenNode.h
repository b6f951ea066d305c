#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"
#include "platform/tween/TweenNode.h"

namespace engine::tween::detail {

// How a value type interpolates. Integers round half to even; everything else is linear per
// component. Snapping rounds each component to a whole number.
template <class T, class = void>
struct ValueTraits {
    static T At(const T& base, const T& change, float p) { return base + change * p; }
    static T Snap(const T& v) { return glm::round(v); }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T At(T base, T change, float p) { return base + change * static_cast<T>(p); }
    static T Snap(T v) { return std::nearbyint(v); }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T>>> {
    static T At(T base, T change, float p) {
        return static_cast<T>(std::nearbyint(static_cast<double>(base) + static_cast<double>(change) * p));
    }
    static T Snap(T v) { return v; }
};

template <>
struct ValueTraits<Color> {
    static Color At(const Color& base, const Color& change, float p) { return base + change * p; }
    static Color Snap(const Color& v) {
        return {std::nearbyint(v.r), std::nearbyint(v.g), std::nearbyint(v.b), std::nearbyint(v.a)};
    }
};

// A tween of any value through a getter and a setter. Without a getter (virtual tweens) the
// start value is given up front.
template <class T>
class ValueTweenNode final : public TweenNode {
public:
    ValueTweenNode(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
        : TweenNode(Kind::Tweener), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void SetStartValue(const T& start, bool applyNow) {
        start_ = start;
        hasStart_ = true;
        if (applyNow && setter_ && TargetsAlive()) setter_(start);
    }

    bool MakeFrom(bool relativeFrom) override {
        if (!getter_ || started || !TargetsAlive()) return false;
        const T current = getter_();
        const T from = relativeFrom ? current + end_ : end_;
        end_ = current;
        relative = false;
        SetStartValue(from, true);
        return true;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        if (!hasStart_) {
            start_ = getter_ ? getter_() : T{};
            hasStart_ = true;
        }
        if (relative) {
            end_ = start_ + end_;
            relative = false;
        }
        change_ = end_ - start_;
    }

    void ApplyProgress(float p, int loopIndex) override {
        if (!setter_) return;
        T base = start_;
        const bool incremented = loopType == LoopType::Incremental && loopIndex > 0;
        if (incremented) base = start_ + change_ * static_cast<float>(loopIndex);
        // At the end the setter gets the end value itself: start + (end - start) need not be end.
        T v = (p == 1.0f && !incremented) ? end_ : ValueTraits<T>::At(base, change_, p);
        if (snapping) v = ValueTraits<T>::Snap(v);
        setter_(v);
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_{};
    T change_{};
    bool hasStart_ = false;
};

}  // namespace engine::tween::detail
