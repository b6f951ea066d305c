#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"
#include "shop/AdsData.h"
#include "shop/AdsFreePeriodManager.h"
#include "shop/InterstitialCategory.h"
#include "shop/records/AdsConfig.h"

// The one gate of the game's ads. On top of the kit's own rules it holds interstitials back
// during a new player's grace period (unscaled play time, stored across starts) and for a
// cooldown after each interstitial; rewarded videos pass through, and ads-free periods start here.
class AdsController : public SingletonMB<AdsController> {
public:
    // The ads-free period component, set on the template (else found on the same object).
    engine::Ref<AdsFreePeriodManager> adsFreePeriodManager;

    AdsFreePeriodManager* GetAdsFreePeriodManager() const { return adsFreePeriodManager.get(); }

    // onComplete (may be empty) runs exactly once: at once when the gate holds the ad back, else
    // when the kit answers. The category is carried for the callers' sake only.
    void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions, std::string_view interstitialType,
                          InterstitialCategory category);
    // onComplete hears true only when the reward was earned.
    void ShowRewarded(std::function<void(bool)> onComplete, const std::string& placement);

    void StartFreePeriod(int seconds);
    // -1 while no ads-free period runs.
    double AdsFreeTimeRemainingInSeconds() const;

    bool IsInterstitialGracePeriod() const { return !adsData->IsInterGradePeriodOver; }
    bool IsInterstitialCooldown() const { return interstitialTimeOut > 0.0f; }
    float InterstitialTimeOut() const { return interstitialTimeOut; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnKitInitialised();
    void SaveAdsData();

    float interstitialTimeOut = 0.0f;
    // The saved-data manager's live record, or a record of this run when there is no manager.
    AdsData* adsData = &_unsavedData;
    // The defaults (rules off) until the kit reports its initialisation.
    AdsConfig adsConfig;
    bool _configTaken = false;
    int _initToken = -1;
    AdsData _unsavedData;
};
