#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/audio/SFXAudioType.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Template.h"

struct StartBoostRemoteConfiguration;

// The start boost's tuning values, the same in the designer record and in the configuration built
// from it.
struct StartBoostTuning {
    float maxShakeForce = 2.0f;
    float shakeForceIncreaseRate = 0.2f;
    float maxBoostDuration = 2.0f;
    float perfectBoostDurationMultiplier = 1.5f;
    SFXAudioType startBoostBuildUpSFX = SFXAudioType::startBoostBuildUp;
    SFXAudioType startBoostSFX = SFXAudioType::startBoost;
    SFXAudioType burnOutSFX = SFXAudioType::pouf;
    std::string burnedOutText = "Burn Out";
    std::string startBoostText = "Start Boost";
};

// Designer record of the start boost, read from data/race/StartBoostConfiguration.json; the two
// effects are templates by name.
struct StartBoostConfigurationData : StartBoostTuning {
    std::string startBoostBuildUpFX;
    std::string startBoostBurnOutFX;
    std::vector<float> startBoostBuildUpPosition;

    SD_JSON_RECORD(StartBoostConfigurationData, startBoostBuildUpFX, startBoostBurnOutFX, startBoostBuildUpPosition,
                   maxShakeForce, shakeForceIncreaseRate, maxBoostDuration, perfectBoostDurationMultiplier,
                   startBoostBuildUpSFX, startBoostSFX, burnOutSFX, burnedOutText, startBoostText)
};

// The start boost's tuning shared by the classic and the RPM-meter variant. The four values of the
// remote record are read from the StartBoost feature each time.
class StartBoostConfiguration : public StartBoostTuning {
public:
    static constexpr std::string_view File = "race/StartBoostConfiguration.json";

    engine::Template startBoostBuildUpFX;
    engine::Template startBoostBurnOutFX;
    engine::Vector3 startBoostBuildUpPosition{0.0f, 0.0f, 0.0f};

    const engine::Template& StartBoostBuildUpFX() const { return startBoostBuildUpFX; }
    const engine::Template& StartBoostBurnOutFX() const { return startBoostBurnOutFX; }
    const engine::Vector3& StartBoostBuildUpPosition() const { return startBoostBuildUpPosition; }
    float MaxShakeForce() const { return maxShakeForce; }
    float ShakeForceIncreaseRate() const { return shakeForceIncreaseRate; }
    float MaxBoostDuration() const { return maxBoostDuration; }
    float PerfectBoostMultiplier() const { return perfectBoostDurationMultiplier; }
    SFXAudioType StartBoostBuildUpSFX() const { return startBoostBuildUpSFX; }
    SFXAudioType StartBoostSFX() const { return startBoostSFX; }
    SFXAudioType BurnOutSFX() const { return burnOutSFX; }
    const std::string& BurnedOutText() const { return burnedOutText; }
    const std::string& StartBoostText() const { return startBoostText; }

    bool UseBurnOutBrake() const;
    float MinStartBoostValue() const;
    float BurnOutValue() const;
    float BrakeDuration() const;

    // From the designer file, with the effect templates registered (particle effects) and looked up.
    static StartBoostConfiguration Load();
    static StartBoostConfiguration FromData(const StartBoostConfigurationData& data);

private:
    static const StartBoostRemoteConfiguration& Record();
};
