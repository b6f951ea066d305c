#pragma once

#include "core/SingletonMB.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/GameObject.h"

namespace Trevant::BannerNoAds {

// The bottom banner offering to buy the removal of ads. Started for the start-up loader, which
// shows it when loading finishes; the shop builds the purchase flow.
class BannerNoAdsController : public SingletonMB<BannerNoAdsController> {
public:
    // The NoAdsBanner feature's state when the banner was created.
    bool isEnabled = false;

    // Shows the banner when it is enabled and the kit's ads are on.
    void ShowNoAdsBanner() {
        if (isEnabled && !KelmorTarvo::Kit().GetAds().AreAdsOff()) Show();
    }
    void Show() { gameObject().SetActive(true); }
    void Close() { gameObject().SetActive(false); }

protected:
    void Awake() override {
        SingletonMB<BannerNoAdsController>::Awake();
        Close();
        isEnabled = static_cast<bool>(FeatureManager::Configuration().NoAdsBanner);
    }
};

}  // namespace Trevant::BannerNoAds
