#pragma once

#include <functional>

#include "platform/runtime/Math.h"
#include "platform/tween/TweenNode.h"

namespace engine::tween::detail {

// Moves a value by a total amount, adding only each update's share of it to whatever the value
// is then, so several such tweens on one target add up.
template <class V>
class BlendableTweenNode final : public TweenNode {
public:
    BlendableTweenNode(std::function<V()> getter, std::function<void(const V&)> setter, const V& by)
        : TweenNode(Kind::Tweener), getter_(std::move(getter)), setter_(std::move(setter)), by_(by) {}

protected:
    void Startup() override { applied_ = V(0.0f); }

    void ApplyProgress(float p, int loopIndex) override {
        float amount = p;
        if (loopType == LoopType::Incremental) amount += static_cast<float>(loopIndex);
        const V offset = by_ * amount;
        V v = getter_() + (offset - applied_);
        if (snapping) v = glm::round(v);
        setter_(v);
        applied_ = offset;
    }

private:
    std::function<V()> getter_;
    std::function<void(const V&)> setter_;
    V by_;
    V applied_{0.0f};
};

}  // namespace engine::tween::detail
