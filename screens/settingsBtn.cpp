/*
 * Tweens the width of a panel between zero and its open size, and switches a privacy icon on or
 * off.
 */
#include "screens/settingsBtn.h"

#include "platform/runtime/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

void settingsBtn::Start() { isSettingsOpened = false; }

void settingsBtn::ToggleSettings() {
    isSettingsOpened = !isSettingsOpened;
    ToggleSettingsPanel(isSettingsOpened);
}

// Leaves isSettingsOpened untouched; ToggleSettings flips the flag before calling here.
void settingsBtn::ToggleSettingsPanel(bool show) {
    if (!Container) return;
    engine::ui::TweenWidth(*Container, show ? containerSize : 0.0f, SlideSeconds)
        .SetEase(engine::tween::Ease::OutQuad)
        .SetAutoKill(true);
}

void settingsBtn::ShowHidePrivacy(bool isAvailable) {
    if (privacyIcon) privacyIcon->SetActive(isAvailable);
}
