#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ShineEffect.h"

namespace Trevant::Common::Animation {

// Sweeps the shine over its element each time the element is shown.
class PlayUIShinyOnEnable : public engine::Component {
public:
    engine::Ref<engine::ui::ShineEffect> uIShiny;

protected:
    void OnEnable() override {
        if (uIShiny) uIShiny->Play(true);
    }
};

}  // namespace Trevant::Common::Animation
