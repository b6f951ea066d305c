/*
 * Puts two gates in front of the kit's interstitials, a grace period counted in play time and a
 * cooldown, and hands rewarded videos straight on. Start points adsData at the saved record and
 * waits for the kit's initialisation, whose handler copies the config and arms the cooldown.
 * Update then counts the cooldown down and the grace time up, while the kit's answers to shown ads
 * set the cooldown again.
 */
#include "shop/AdsController.h"

#include <exception>
#include <utility>

#include "core/data/PlayerDataManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "modes/CupManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

void AdsController::Awake() {
    SingletonMB<AdsController>::Awake();
    if (!adsFreePeriodManager) adsFreePeriodManager = GetComponent<AdsFreePeriodManager>();
}

void AdsController::Start() {
    if (auto* data = Data::PlayerDataManager::Instance()) adsData = &data->Get<AdsData>();
    // The handler holds a Ref instead of this, so an event that arrives after the component is
    // gone finds null and does nothing.
    const engine::Ref<AdsController> self(this);
    _initToken = KelmorTarvo::SubscribeOnInitFinishedEvent([self](const KelmorTarvo::InitResult&) {
        if (AdsController* ads = self.get()) ads->OnKitInitialised();
    });
}

void AdsController::OnDestroy() {
    if (_initToken >= 0 && engine::World::Current()) KelmorTarvo::UnSubscribeOnInitFinishedEvent(_initToken);
    _initToken = -1;
}

void AdsController::OnKitInitialised() {
    if (_initToken >= 0) KelmorTarvo::UnSubscribeOnInitFinishedEvent(_initToken);
    _initToken = -1;
    adsConfig = FeatureManager::Configuration().AdsConfig.Config();
    _configTaken = true;
    // Every start of the app begins with a full cooldown.
    if (adsConfig.IsEnabled) interstitialTimeOut = adsConfig.InterstitalTimeout;
    // Runs once per save: a player already at cup 3 or later skips the grace period, while one at
    // cup 2 still has to play it out. The flag is stored, so reaching cup 3 later does not trigger
    // this.
    if (!adsData->FirstOpenCheck) {
        adsData->FirstOpenCheck = true;
        const CupManager* cups = CupManager::Instance();
        if (cups && cups->CurrentCupNumber() >= 3) adsData->IsInterGradePeriodOver = true;
        SaveAdsData();
    }
    // Without a grace period the stored flag is closed for good, so a longer period configured
    // later does not reopen it for this player.
    if (adsConfig.InterstitalGracePeriod <= 0.0f) {
        adsData->IsInterGradePeriodOver = true;
        SaveAdsData();
    }
}

void AdsController::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // May stop just below zero, for example 0.010 - 0.016 = -0.006, which is why the gates test
    // for greater than zero.
    if (interstitialTimeOut > 0.0f) interstitialTimeOut -= dt;
    if (!_configTaken || !adsConfig.IsEnabled || adsConfig.InterstitalGracePeriod <= 0.0f ||
        adsData->IsInterGradePeriodOver)
        return;
    const float playTime = adsData->TimeWithoutInters + dt;
    adsData->TimeWithoutInters = playTime;
    // With a period of 300, a stored 299.99 plus a frame of 0.016 gives 300.006 and ends it.
    if (adsConfig.InterstitalGracePeriod <= playTime) adsData->IsInterGradePeriodOver = true;
    // Queued every frame; the saved-data manager throttles the writes.
    SaveAdsData();
}

void AdsController::SaveAdsData() {
    // The fallback record belongs to this object, not to the manager, so there is nothing to save
    // while adsData points at it.
    if (auto* data = Data::PlayerDataManager::Instance(); data && adsData != &_unsavedData) data->Save<AdsData>();
}

void AdsController::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                                     std::string_view interstitialType, InterstitialCategory category) {
    (void)category;
    // The grace period counts only while the config is enabled, the cooldown in either case.
    // ignoreConditions does not open this gate; it is only passed on to the kit.
    if ((adsConfig.IsEnabled && !adsData->IsInterGradePeriodOver) || interstitialTimeOut > 0.0f) {
        if (onComplete) onComplete();
        return;
    }
    const engine::Ref<AdsController> self(this);
    KelmorTarvo::ShowInterstitial(
        [self, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            // The cooldown restarts on the kit's answer, also when it showed nothing.
            AdsController* ads = self.get();
            if (ads && ads->adsConfig.IsEnabled) ads->interstitialTimeOut = ads->adsConfig.InterstitalTimeout;
        },
        ignoreConditions, std::string(interstitialType));
}

void AdsController::ShowRewarded(std::function<void(bool)> onComplete, const std::string& placement) {
    const engine::Ref<AdsController> self(this);
    KelmorTarvo::ShowRewardedVideo(
        [self, onComplete = std::move(onComplete)](bool success) {
            if (onComplete) {
                // Catching here lets the cooldown below still restart when the caller's callback
                // throws.
                try {
                    onComplete(success);
                } catch (const std::exception& error) {
                    engine::Log::Error(std::string("AdsController: the rewarded-video callback failed: ") + error.what());
                } catch (...) {
                    engine::Log::Error("AdsController: the rewarded-video callback failed");
                }
            }
            AdsController* ads = self.get();
            if (ads && success && ads->adsConfig.NeedInterstitialTimeoutAfterRw)
                ads->interstitialTimeOut = ads->adsConfig.InterstitalTimeout;
        },
        placement);
}

void AdsController::StartFreePeriod(int seconds) {
    if (auto* period = adsFreePeriodManager.get()) period->StartAdsFreePeriod(seconds);
}

double AdsController::AdsFreeTimeRemainingInSeconds() const {
    const auto* period = adsFreePeriodManager.get();
    return period ? period->TimeRemainingInSeconds() : -1.0;
}
