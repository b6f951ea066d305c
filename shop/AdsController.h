#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/SingletonMB.h"
#include "core/kit/KelmorTarvo.h"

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
};
