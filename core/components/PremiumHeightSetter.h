#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Trevant::Common::Utils {

// Moves a rect's bottom edge for the banner ad: lower when the banner shows only during races.
class PremiumHeightSetter : public engine::Component {
public:
    static constexpr float DefaultBottom = 430.0f;
    static constexpr float GamePlayOnlyBottom = 280.0f;

    void SetHeight();

protected:
    void Awake() override;
    void Start() override { SetHeight(); }

private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
};

}  // namespace Trevant::Common::Utils
