#pragma once

#include "platform/runtime/Component.h"
#include "platform/system/EnumTable.h"

namespace Marquel {

// An endlessly (or loopAmount times) turning decoration: plays while enabled.
class Rotate : public engine::Component {
public:
    enum class Axis : int { X = 0, Y = 1, Z = 2 };
    SD_ENUM_MEMBER(Axis, X, Y, Z)

    float loopCompletionTime = 2.0f;  // seconds per turn
    int loopAmount = -1;              // turns; -1 for endless
    Axis axis = Axis::Z;
    bool isLocal = true;
    bool isClockWise = true;
    bool useUnscaledTime = false;

    void Play();
    // Stops every tween of the object's transform.
    void Kill();

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { Kill(); }
};

}  // namespace Marquel
