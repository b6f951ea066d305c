/*
 * Plain data with a default for each setting, so reminders exist even when no value has been
 * supplied. The feature base reads the enabled flag and first appearance through the two
 * overrides.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Re-engagement notifications: titles, bodies and delays in minutes, by position.
struct LocalNotificationConfig final : Trevant::Features::FeatureConfig {
    static constexpr const char* DefaultTitle = "Free Gems available! 🤑";
    static constexpr const char* DefaultBody = "Claim your Free Gems and Coins before they are gone! 💎💰";

    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    bool ShowPermissionOnFirstLaunch = false;
    std::vector<std::string> Titles{DefaultTitle, DefaultTitle, DefaultTitle};
    std::vector<std::string> Bodies{DefaultBody, DefaultBody, DefaultBody};
    // One, two and three days: 1440 minutes is 24 hours. Keep the three lists equally long, since
    // position 0 here belongs to title 0 and body 0.
    std::vector<int> DelaysInMinutes{1440, 2880, 4320};

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        LocalNotificationConfig, IsEnabled, FirstTimeAppearance, ShowPermissionOnFirstLaunch,
        Titles, Bodies, DelaysInMinutes)
};
