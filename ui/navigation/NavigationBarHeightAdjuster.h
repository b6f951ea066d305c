#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Trevant::UISystem::Navigation {

// Lifts the navigation bar above a banner ad, or lowers it into the device's safe-area margin.
class NavigationBarHeightAdjuster : public engine::Component {
public:
    static constexpr float bannerHeight = 170.0f;
    static constexpr float AndroidSafeAreaOffsetHeight = 10.0f;
    static constexpr float IphoneSafeAreaOffsetHeight = 40.0f;

    void SetHeight();
    // 40 on iOS, 10 on Android, 0 elsewhere.
    static float GetSafeAreaOffsetHeight();
    // With banners kept to races, the main menu hides the banner.
    void BannerGamePlayOnly();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    float _defaultAnchoredPositionY = 0.0f;
    bool subscribed = false;
};

}  // namespace Trevant::UISystem::Navigation
