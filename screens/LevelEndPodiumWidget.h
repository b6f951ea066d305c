#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// The 3D podium of the level end: copies of the first three finishers' models stand on its
// anchors, posed, rendered on the UI projection camera's layer.
class LevelEndPodiumWidget : public engine::Component {
public:
    static constexpr int CAMERA_3D_TO_UI_LAYER_INDEX = 17;
    // The two plain character models stand lower on the first step.
    static constexpr float LowModelFirstAnchorHeight = -0.768f;

    // First, second and third place; each anchor's first child holds the model.
    std::vector<engine::Ref<engine::Transform>> anchors;

    // Places copies of the first finishers' models (fewer when fewer finished).
    void Show();

protected:
    void OnEnable() override { Show(); }
};
