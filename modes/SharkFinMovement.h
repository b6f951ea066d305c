#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

// One shark fin of the finish scenery, circling its loop of points until it is hidden.
class SharkFinMovement : public engine::Component {
public:
    static constexpr float HideDepth = 2.0f;
    static constexpr float HideDuration = 0.2f;

    int startingPoint = 0;
    // Seconds per leg of the loop.
    float moveDuration = 2.0f;
    std::vector<engine::Ref<engine::Transform>> targetTransforms;
    int currentTargetIndex = 0;

    void Show();
    void MoveFin();
    void Hide();

protected:
    void Update() override;

private:
    int PointCount() const { return static_cast<int>(targetTransforms.size()); }
};
