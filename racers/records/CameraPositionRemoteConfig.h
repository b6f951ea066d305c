#pragma once

#include <optional>
#include <vector>

#include "core/records/RemoteConfig.h"
#include "platform/json/Json.h"
#include "racers/records/SerializableVector.h"
#include "racers/records/TubeCameraPosition.h"

namespace Cameras {

// Camera and racer-control tuning. Nothing is set by default: every value is zero, false or absent
// until the remote text provides it. With IsEnabled the camera takes its poses from here instead of
// its own values.
struct CameraPositionRemoteConfig final : RemoteConfig {
    bool IsEnabled = false;
    std::optional<SerializableVector> CameraAirPosition;
    std::optional<SerializableVector> CameraAirRotation;
    float CameraAirTransitionDuration = 0.0f;
    float AirDeltaPosY = 0.0f;
    float CameraLandingDuration = 0.0f;
    float CamXFollowReaction = 0.0f;
    std::optional<std::vector<TubeCameraPosition>> TubePositions;
    bool NewControlEnabled = false;
    float AirControlMultiplier = 0.0f;
    bool DisableControlOnJump = false;
    bool DisableControlOnLand = false;
    bool BackToCenter = false;
    float JumpRotationTime = 0.0f;
    float PlayerRotationWithoutChangeCameraPositionLimit = 0.0f;
    float LocalCameraFollowerRotationDivider = 0.0f;
    std::optional<SerializableVector> PowerUpOffsetPosition;
    float FlyingSpeed = 0.0f;
    bool NewFlyingControlEnabled = false;
    std::optional<SerializableVector> CameraStartPosition;
    std::optional<SerializableVector> CameraStartRotation;

    SD_JSON_RECORD(CameraPositionRemoteConfig, JsonText, IsEnabled, CameraAirPosition, CameraAirRotation,
                   CameraAirTransitionDuration, AirDeltaPosY, CameraLandingDuration, CamXFollowReaction,
                   TubePositions, NewControlEnabled, AirControlMultiplier, DisableControlOnJump,
                   DisableControlOnLand, BackToCenter, JumpRotationTime,
                   PlayerRotationWithoutChangeCameraPositionLimit, LocalCameraFollowerRotationDivider,
                   PowerUpOffsetPosition, FlyingSpeed, NewFlyingControlEnabled, CameraStartPosition,
                   CameraStartRotation)
};

}  // namespace Cameras
