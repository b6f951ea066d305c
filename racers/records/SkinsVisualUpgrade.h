#pragma once

#include "platform/json/Json.h"

// Switches of the skins' visual upgrade looks; nothing reads them.
struct SkinsVisualUpgrade {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;

    SD_JSON_RECORD(SkinsVisualUpgrade, IsEnabled, FirstTimeAppearance)
};

struct SkinsVisualUpgradeYellow {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;

    SD_JSON_RECORD(SkinsVisualUpgradeYellow, IsEnabled, FirstTimeAppearance)
};
