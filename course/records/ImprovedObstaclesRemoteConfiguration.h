/*
 * Holds the settings for obstacle placement and answers the two FeatureConfig queries from
 * IsEnabled and FirstTimeAppearance; ObstacleNumber has to be read from the record itself.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Newer obstacle placement.
struct ImprovedObstaclesRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int ObstacleNumber = 2;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        ImprovedObstaclesRemoteConfiguration, IsEnabled, FirstTimeAppearance, ObstacleNumber)
};
