#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class RectTransform;
}

// The settings button of the main menu: slides its panel open and shut.
class settingsBtn : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.5f;

    engine::Ref<engine::ui::RectTransform> Container;
    engine::Ref<engine::GameObject> privacyIcon;
    float containerSize = 0.0f;  // open width
    bool isSettingsOpened = false;

    void ToggleSettings();
    void ToggleSettingsPanel(bool show);
    void ShowHidePrivacy(bool isAvailable);

protected:
    void Start() override;
};
