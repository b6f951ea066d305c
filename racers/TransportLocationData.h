#pragma once

#include <string_view>

#include "core/SingletonMB.h"
#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

// A local pose of a transport under a character model.
struct TransportLocationInfo {
    engine::Vector3 _position{0.0f};
    // Euler angles, degrees.
    engine::Vector3 _rotation{0.0f};
    engine::Vector3 _scale{1.0f};

    SD_JSON_RECORD(TransportLocationInfo, _position, _rotation, _scale)
};

// The designer poses of floaties and gliders, from data/racers/TransportLocationData.json.
struct TransportLocationSettings {
    static constexpr std::string_view DataFile = "racers/TransportLocationData.json";

    engine::Vector3 playerHumanoidElevation{0.0f, 0.5f, 0.0f};
    TransportLocationInfo playerIngameBouyHumonoid;
    TransportLocationInfo playerIngameGliderHumonoid;

    SD_JSON_RECORD(TransportLocationSettings, playerHumanoidElevation, playerIngameBouyHumonoid,
                   playerIngameGliderHumonoid)

    static TransportLocationSettings Load();
};

// One-instance holder of the transport poses.
class TransportLocationData : public SingletonMB<TransportLocationData> {
public:
    // Local position of the racer's visual root while a floatie is shown.
    engine::Vector3 playerHumanoidElevation{0.0f, 0.5f, 0.0f};
    TransportLocationInfo playerIngameBouyHumonoid;
    TransportLocationInfo playerIngameGliderHumonoid;

    // Where a racer's visual container sits as a race starts: raised onto the floatie once the
    // cards are part of the game, else at the racer's origin.
    static engine::Vector3 StartVisualPosition();

    void Apply(const TransportLocationSettings& settings) {
        playerHumanoidElevation = settings.playerHumanoidElevation;
        playerIngameBouyHumonoid = settings.playerIngameBouyHumonoid;
        playerIngameGliderHumonoid = settings.playerIngameGliderHumonoid;
    }
};
