#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace Utils {

// Holds this object's world rotation: the one it started with, or fixed angles.
class LockRotation : public engine::Component {
public:
    enum class LockType : int { Original = 0, Custom = 1 };

    engine::Quaternion _initialWorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    LockType _lockType = LockType::Original;
    // Euler angles, degrees.
    engine::Vector3 _rotation{0.0f};

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Utils
