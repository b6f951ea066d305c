#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/SingletonMB.h"
#include "core/kit/KelmorTarvo.h"
#include "shop/InterstitialCategory.h"

// One-instance gate of all ads. The rewarded videos go through the publisher kit; the
// interstitial rules, cooldowns and free periods come with the ad placements.
class AdsController : public SingletonMB<AdsController> {
public:
    // Asks the kit for a rewarded video under the placement; true when it was watched to the end.
    void ShowRewarded(std::function<void(bool)> onComplete, const std::string& placement) {
        KelmorTarvo::ShowRewardedVideo(
            [onComplete = std::move(onComplete)](bool rewarded) {
                if (onComplete) onComplete(rewarded);
            },
            placement);
    }

    // Asks the kit for an interstitial under the placement; the completion runs whether or not
    // one was shown. The interstitial rules and cooldowns come with the ad placements.
    void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions, std::string_view placement,
                          InterstitialCategory category) {
        (void)category;
        KelmorTarvo::ShowInterstitial(std::move(onComplete), ignoreConditions, std::string(placement));
    }
};
