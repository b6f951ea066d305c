/*
 * Shifts the bar vertically from the resting position saved in Awake. Start applies the shift once
 * and subscribes to the main menu event, whose handler only hides the banner and does not move the
 * bar again.
 */
#include "ui/navigation/NavigationBarHeightAdjuster.h"

#include "core/EventBus.h"
#include "core/components/DeviceHelper.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"

namespace Trevant::UISystem::Navigation {

void NavigationBarHeightAdjuster::Awake() {
    rectTransform = GetComponent<engine::ui::RectTransform>();
    if (rectTransform) _defaultAnchoredPositionY = rectTransform->anchoredPosition().y;
}

void NavigationBarHeightAdjuster::Start() {
    SetHeight();
    EventBus::OnMainMenu->Add(this, &NavigationBarHeightAdjuster::BannerGamePlayOnly);
    subscribed = true;
}

void NavigationBarHeightAdjuster::OnDestroy() {
    // The flag is set in Start, so a component destroyed before that has no handler to remove.
    if (subscribed) EventBus::OnMainMenu->Remove(this, &NavigationBarHeightAdjuster::BannerGamePlayOnly);
}

float NavigationBarHeightAdjuster::GetSafeAreaOffsetHeight() {
    if (KelmorTarvo::IsIos()) return IphoneSafeAreaOffsetHeight;
    if (KelmorTarvo::IsAndroid()) return AndroidSafeAreaOffsetHeight;
    return 0.0f;
}

void NavigationBarHeightAdjuster::SetHeight() {
    if (!rectTransform) return;
    float offset = 0.0f;
    if (KelmorTarvo::IsBannerAvailable() && !FeatureManager::Configuration().BannerGamePlayOnly) {
        offset = bannerHeight;
    } else if (Common::Utils::DeviceHelper::HasSafeArea()) {
        offset = -GetSafeAreaOffsetHeight();
    }
    engine::Vector2 position = rectTransform->anchoredPosition();
    // Added to the saved position, not the current one, so repeated calls do not pile up. From a
    // base of 0, a banner gives 170; without one, an iPhone with a safe area gives -40.
    position.y = _defaultAnchoredPositionY + offset;
    rectTransform->SetAnchoredPosition(position);
}

void NavigationBarHeightAdjuster::BannerGamePlayOnly() {
    if (FeatureManager::Configuration().BannerGamePlayOnly) KelmorTarvo::HideBanner();
}

}  // namespace Trevant::UISystem::Navigation
