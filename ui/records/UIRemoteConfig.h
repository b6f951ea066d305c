#pragma once

#include "core/records/RemoteConfig.h"
#include "platform/json/Json.h"

namespace UI {

// Race HUD widgets: the kill counter and qualification pop-ups can hide themselves after a delay.
struct UIRemoteConfig final : RemoteConfig {
    bool HideKillAndQualifyWidgets = false;
    float KillAndQualifyWidgetsHideDelay = 2.0f;

    SD_JSON_RECORD(
        UIRemoteConfig, JsonText, HideKillAndQualifyWidgets, KillAndQualifyWidgetsHideDelay)
};

}  // namespace UI
