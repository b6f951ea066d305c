#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

// The start-up progress screen of "Preload": a progress bar and a version label that stays
// hidden.
class LoadingCanvas : public engine::Component {
public:
    static constexpr float ProgressTweenDuration = 0.25f;

    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::TextLabel> versionText;

    // Stops the running slider tween; animated moves to `progress` over 0.25 s.
    void SetProgress(float progress, bool animate);

protected:
    void Start() override;
};
