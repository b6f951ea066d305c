/*
 * Holds the popup's switch, first appearance and close-button delay, names them for the JSON
 * record macro and answers the base class's two getters from the first two; the defaults leave it
 * off.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::NoAdsOffer {

// The no-ads offer popup.
struct NoAdsOfferRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 1;
    float CloseButtonDelay = 0.0f;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(NoAdsOfferRemoteConfig, IsEnabled, FirstTimeAppearance, CloseButtonDelay)
};

}  // namespace Trevant::Features::NoAdsOffer
