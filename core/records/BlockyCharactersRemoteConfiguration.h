/*
 * Pairs each original character view id with its block-style replacement, boy with boy and girl
 * with girl, behind a switch that is off by default.
 */
#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Swaps the two default character looks for block-style ones.
struct BlockyCharactersRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    // The ids are plain text and are not checked here, so each must match an existing view
    // exactly.
    std::string OriginalBoyViewID = "character_new_boy";
    std::string OriginalGirlViewID = "character_new_girl";
    std::string BlockyBoyViewID = "character_blockboy";
    std::string BlockyGirlViewID = "character_blockgirl";

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        BlockyCharactersRemoteConfiguration, IsEnabled, FirstTimeAppearance, OriginalBoyViewID,
        OriginalGirlViewID, BlockyBoyViewID, BlockyGirlViewID)
};
