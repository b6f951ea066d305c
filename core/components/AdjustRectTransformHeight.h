#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Trevant::Common::Utils {

// Scales a rect's designed height with the canvas height, less half of what the safe area cuts
// off.
class AdjustRectTransformHeight : public engine::Component {
public:
    static constexpr float CardUpgradeCellHeight = 505.0f;

    // The reference canvas height.
    float defaultHeight = 1920.0f;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    float rectTransformHeight = 0.0f;
    float screenHeight = 0.0f;
    engine::Ref<engine::ui::RectTransform> canvasRectTransform;
    engine::Ref<engine::ui::RectTransform> safeAreaRectTransform;
    engine::Ref<engine::ui::GridLayoutGroup> gridLayoutGroup;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetUp();
    void Adjust();
};

}  // namespace Trevant::Common::Utils
