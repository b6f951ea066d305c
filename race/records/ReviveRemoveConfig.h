#pragma once

#include "core/records/RemoteConfig.h"
#include "platform/json/Json.h"

namespace Revive {

// The automatic revive: a fall in the normal mode revives at once, without the revive screen.
// Everything is off or zero unless the remote text sets it.
struct ReviveRemoveConfig final : RemoteConfig {
    bool IsEnabled = false;
    float FollowingDelay = 0.0f;
    float DeathCameraDelay = 0.0f;
    float CameraMovementDuration = 0.0f;
    bool ShowFsOnDeath = false;
    float ShowFsDelay = 0.0f;

    SD_JSON_RECORD(
        ReviveRemoveConfig, JsonText, IsEnabled, FollowingDelay, DeathCameraDelay,
        CameraMovementDuration, ShowFsOnDeath, ShowFsDelay)
};

}  // namespace Revive
