#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/Color.h"
#include "racers/TargetRing.h"

// How the outer edge of the rings is drawn.
enum class OuterEffectMode : int { AnimatedFoam = 0, StaticGlow = 1 };

// One layout of target rings on the finish pool's landing plane.
struct LandingObjectivesConfig {
    std::vector<TargetRing> Rings;
    float GlobalScale = 1.0f;
    float WaveSpeed = 1.0f;
    float WaveAmplitude = 0.01f;
    float WaveFrequency = 10.0f;
    OuterEffectMode EffectMode = OuterEffectMode::AnimatedFoam;
    engine::Color EffectColor{1.0f, 1.0f, 1.0f, 1.0f};
    float EffectWidth = 0.2f;
    float FoamSpeed = 0.5f;
    float FoamDensity = 30.0f;
    float FoamBlobSize = 0.6f;
    float FoamEdgeSharpness = 0.1f;
};

// The layouts of the career races: fixed ones by global race number, a random one for the rest.
class LandingObjectiveConfigRepository {
public:
    static constexpr std::string_view DataFile = "racers/LandingObjectives.json";

    std::vector<std::shared_ptr<const LandingObjectivesConfig>> _allConfigs;
    std::map<int, std::shared_ptr<const LandingObjectivesConfig>> _raceToConfigMap;

    // The layout mapped to the race, else a random one; null only when there is none at all.
    std::shared_ptr<const LandingObjectivesConfig> GetConfig(int raceNumber) const;
    std::shared_ptr<const LandingObjectivesConfig> GetRandomConfig() const;

    // From the data folder; an empty repository (and a logged error) when the file is missing or broken.
    static LandingObjectiveConfigRepository Load();
    // From a JSON text; `source` names it in messages.
    static LandingObjectiveConfigRepository Parse(std::string_view text, std::string_view source);
};
