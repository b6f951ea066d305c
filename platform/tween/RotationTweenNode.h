#pragma once

#include <functional>

#include "platform/runtime/Math.h"
#include "platform/tween/TweenNode.h"

namespace engine::tween::detail {

// A rotation as a quaternion. Either added to the start rotation by growing Euler amounts about
// the local or the world axes (any size, past 360 too), or slerped to an end rotation that may
// be worked out from the start (look-at).
class RotationTweenNode final : public TweenNode {
public:
    enum class Mode { AddLocal, AddWorld, Slerp };

    RotationTweenNode(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter, Mode mode)
        : TweenNode(Kind::Tweener), getter_(std::move(getter)), setter_(std::move(setter)), mode_(mode) {}

    void SetAddAmount(const Vector3& euler) { amount_ = euler; }
    void SetEnd(const Quaternion& end) { end_ = end; }
    // Works out the end rotation from the start rotation when the tween starts.
    void SetEndFromStart(std::function<Quaternion(const Quaternion&)> fn) { endFromStart_ = std::move(fn); }

protected:
    void Startup() override {
        start_ = getter_();
        if (mode_ == Mode::Slerp) {
            if (endFromStart_) end_ = endFromStart_(start_);
            else if (relative) end_ = start_ * end_;
        }
    }

    void ApplyProgress(float p, int loopIndex) override {
        if (mode_ == Mode::Slerp) {
            setter_(Quat::SlerpUnclamped(start_, end_, p));
            return;
        }
        float amount = p;
        if (loopType == LoopType::Incremental) amount += static_cast<float>(loopIndex);
        const Quaternion delta = Quat::Euler(amount_ * amount);
        setter_(Quat::Normalize(mode_ == Mode::AddLocal ? start_ * delta : delta * start_));
    }

private:
    std::function<Quaternion()> getter_;
    std::function<void(const Quaternion&)> setter_;
    Mode mode_;
    Vector3 amount_{0.0f};
    Quaternion start_ = Quat::identity;
    Quaternion end_ = Quat::identity;
    std::function<Quaternion(const Quaternion&)> endFromStart_;
};

}  // namespace engine::tween::detail
