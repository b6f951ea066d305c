/*
 * Declares a flashing loop that follows the component's enabled state and can also be driven
 * through IUIAnimation.
 */
#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui/animation/IUIAnimation.h"

namespace Trevant::Common::Animation {

// Flashes its image to white and back, endlessly.
class UIFlashingAnimation : public engine::Component, public IUIAnimation {
public:
    // Seconds to reach white and return, half for each.
    float duration = 1.0f;
    engine::tween::Sequence sequence;
    // Null until Start looks it up.
    engine::Ref<engine::ui::Image> image;

    void Play() override;
    void Stop() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Read once in Start; later colour changes are lost on Stop.
    engine::Color startColor;
    bool started = false;
};

}  // namespace Trevant::Common::Animation
