#pragma once

#include <functional>

#include "platform/runtime/Math.h"
#include "platform/tween/TweenNode.h"

namespace engine::tween::detail {

// Euler angles, one axis at a time: the shortest way per axis (Fast), or the literal difference
// (FastBeyond360, and every relative rotation, which may turn past 360).
class EulerTweenNode final : public TweenNode {
public:
    EulerTweenNode(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& end,
                   RotateMode mode)
        : TweenNode(Kind::Tweener), getter_(std::move(getter)), setter_(std::move(setter)), end_(end), mode_(mode) {}

protected:
    void Startup() override {
        start_ = getter_();
        if (relative) {
            change_ = end_;
        } else if (mode_ == RotateMode::Fast) {
            change_ = {Mathf::DeltaAngle(start_.x, end_.x), Mathf::DeltaAngle(start_.y, end_.y),
                       Mathf::DeltaAngle(start_.z, end_.z)};
        } else {
            change_ = end_ - start_;
        }
    }

    void ApplyProgress(float p, int loopIndex) override {
        Vector3 base = start_;
        if (loopType == LoopType::Incremental) base += change_ * static_cast<float>(loopIndex);
        Vector3 v = base + change_ * p;
        if (snapping) v = glm::round(v);
        setter_(v);
    }

private:
    std::function<Vector3()> getter_;
    std::function<void(const Vector3&)> setter_;
    Vector3 end_;
    RotateMode mode_;
    Vector3 start_{0.0f};
    Vector3 change_{0.0f};
};

}  // namespace engine::tween::detail
