/*
 * Bundles the offer's discount and contents with the settings of its prompt, listed together for
 * JSON and on by default.
 */
#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The special offer and its timed prompt.
struct SpecialOffer final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int DiscountPercent = 65;
    int CoinsQuantity = 3500;
    int GemsQuantity = 550;
    std::string CardPackID = "largecardpacks";
    int CardsQuantity = 15;
    // The prompt has its own switch and threshold. The overridden getters report the offer's pair,
    // so code holding a plain FeatureConfig sees 0 as first appearance, not the prompt's 8.
    bool PromptEnabled = true;
    int PromptTimeWindowDurationInHours = 8;
    int PromptFirstTimeAppearance = 8;
    int PromptIntervalAppearance = 8;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        SpecialOffer, IsEnabled, FirstTimeAppearance, DiscountPercent, CoinsQuantity, GemsQuantity,
        CardPackID, CardsQuantity, PromptEnabled, PromptTimeWindowDurationInHours,
        PromptFirstTimeAppearance, PromptIntervalAppearance)
};
