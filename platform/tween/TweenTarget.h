#pragma once

#include <memory>

#include "platform/runtime/Object.h"

namespace engine::tween::detail {

// What a tween belongs to: an identity for by-target controls, and a liveness flag, so a tween
// never touches a target that has gone. Scene objects bring their own liveness; other targets
// (assets such as materials) hand one in. Unset targets are always "alive".
class TweenTarget {
public:
    TweenTarget() = default;
    explicit TweenTarget(const Object& object) : key_(&object), life_(object.Liveness()) {}
    TweenTarget(const void* key, std::shared_ptr<const engine::detail::Liveness> life)
        : key_(key), life_(std::move(life)) {}

    bool IsSet() const { return key_ != nullptr; }
    bool Alive() const { return key_ == nullptr || !life_ || life_->alive; }
    // The identity while the target lives; null once it is gone (so a new target reusing the
    // address never matches).
    const void* Get() const { return (key_ != nullptr && Alive()) ? key_ : nullptr; }
    bool Is(const void* key) const { return key != nullptr && Get() == key; }

private:
    const void* key_ = nullptr;
    std::shared_ptr<const engine::detail::Liveness> life_;
};

}  // namespace engine::tween::detail
