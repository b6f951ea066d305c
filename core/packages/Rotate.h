#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace Kelmor::Visual {

// Turns its object about its own axes every frame by eulerAngles x speed x the frame time.
class Rotate : public engine::Component {
public:
    float speed = 0.0f;
    engine::Vector3 eulerAngles{0.0f};
    bool useUnscaledTime = false;

protected:
    void Update() override;
};

}  // namespace Kelmor::Visual
