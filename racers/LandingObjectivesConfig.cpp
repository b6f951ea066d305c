/*
 * Reads the ring layouts from JSON and hands one out per race. Load fetches the text, Parse checks
 * it and reads it into plain data records, and ToLayout and ToRing turn those into the configs the
 * game uses. The random pool and the race map share the same config objects. A missing or
 * unreadable file gives an empty repository instead of a partly filled one, and GetConfig then
 * returns null.
 */
#include "racers/LandingObjectivesConfig.h"

#include <string>

#include "core/utils/DataFile.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/storage/DataFolder.h"

namespace {

// The file's form of a ring: colours as RGBA lists, the centre as an x, z pair.
struct RingData {
    int rewardType = 0;
    int rewardAmount = 0;
    int size = 0;
    float radius = 0.0f;
    std::vector<float> centerOffset;
    std::vector<float> color;
    std::vector<float> borderColor;
    std::vector<float> dashGapColor;
    float borderWidth = 0.0f;
    bool isDashed = false;
    float dashCount = 0.0f;
    std::vector<float> outerLineColor;
    std::vector<float> innerLineColor;
    float outerLineWidth = 0.0f;
    float innerLineWidth = 0.0f;

    SD_JSON_RECORD(RingData, rewardType, rewardAmount, size, radius, centerOffset, color, borderColor, dashGapColor,
                   borderWidth, isDashed, dashCount, outerLineColor, innerLineColor, outerLineWidth, innerLineWidth)
};

struct LayoutData {
    std::string name;
    std::vector<RingData> Rings;
    // These defaults repeat those of LandingObjectivesConfig, and ToLayout copies them over the
    // config's own, so a change belongs in both places.
    float GlobalScale = 1.0f;
    float WaveSpeed = 1.0f;
    float WaveAmplitude = 0.01f;
    float WaveFrequency = 10.0f;
    int EffectMode = 0;
    std::vector<float> EffectColor{1.0f, 1.0f, 1.0f, 1.0f};
    float EffectWidth = 0.2f;
    float FoamSpeed = 0.5f;
    float FoamDensity = 30.0f;
    float FoamBlobSize = 0.6f;
    float FoamEdgeSharpness = 0.1f;

    SD_JSON_RECORD(LayoutData, name, Rings, GlobalScale, WaveSpeed, WaveAmplitude, WaveFrequency, EffectMode,
                   EffectColor, EffectWidth, FoamSpeed, FoamDensity, FoamBlobSize, FoamEdgeSharpness)
};

// A race number and the name of its fixed layout.
struct RaceLayoutData {
    int race = 0;
    std::string layout;

    SD_JSON_RECORD(RaceLayoutData, race, layout)
};

struct RepositoryData {
    std::vector<LayoutData> layouts;
    std::vector<RaceLayoutData> races;

    SD_JSON_RECORD(RepositoryData, layouts, races)
};

// Fewer than three numbers give the fallback, three an opaque colour, and a fourth sets the alpha:
// {1, 0.5, 0} becomes (1, 0.5, 0, 1). Further numbers are ignored. The default fallback is fully
// transparent.
engine::Color ToColor(const std::vector<float>& v, const engine::Color& fallback = engine::Color(0, 0, 0, 0)) {
    if (v.size() < 3) return fallback;
    return engine::Color(v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f);
}

TargetRing ToRing(const RingData& d) {
    TargetRing ring;
    // The file stores enum values as numbers, so renumbering CurrencyType or TargetRing::Size
    // changes the meaning of existing files.
    ring.rewardType = static_cast<CurrencyType>(d.rewardType);
    ring.rewardAmount = d.rewardAmount;
    ring.size = static_cast<TargetRing::Size>(d.size);
    ring.radius = d.radius;
    // The second number is a z offset kept in the vector's y, and SetLandingRing reads it back
    // that way. A shorter list leaves the ring's default centre.
    if (d.centerOffset.size() >= 2) ring.centerOffset = engine::Vector2(d.centerOffset[0], d.centerOffset[1]);
    ring.color = ToColor(d.color);
    ring.borderColor = ToColor(d.borderColor);
    ring.dashGapColor = ToColor(d.dashGapColor);
    ring.borderWidth = d.borderWidth;
    ring.isDashed = d.isDashed;
    ring.dashCount = d.dashCount;
    ring.outerLineColor = ToColor(d.outerLineColor);
    ring.innerLineColor = ToColor(d.innerLineColor);
    ring.outerLineWidth = d.outerLineWidth;
    ring.innerLineWidth = d.innerLineWidth;
    return ring;
}

LandingObjectivesConfig ToLayout(const LayoutData& d) {
    LandingObjectivesConfig c;
    // File order is kept because it decides which of two overlapping rings counts on landing.
    for (const RingData& r : d.Rings) c.Rings.push_back(ToRing(r));
    c.GlobalScale = d.GlobalScale;
    c.WaveSpeed = d.WaveSpeed;
    c.WaveAmplitude = d.WaveAmplitude;
    c.WaveFrequency = d.WaveFrequency;
    // Just 1 selects the glow; an unknown mode becomes foam instead of an invalid enum value.
    c.EffectMode = d.EffectMode == 1 ? OuterEffectMode::StaticGlow : OuterEffectMode::AnimatedFoam;
    c.EffectColor = ToColor(d.EffectColor, engine::Color(1, 1, 1, 1));
    c.EffectWidth = d.EffectWidth;
    c.FoamSpeed = d.FoamSpeed;
    c.FoamDensity = d.FoamDensity;
    c.FoamBlobSize = d.FoamBlobSize;
    c.FoamEdgeSharpness = d.FoamEdgeSharpness;
    return c;
}

}  // namespace

std::shared_ptr<const LandingObjectivesConfig> LandingObjectiveConfigRepository::GetConfig(int raceNumber) const {
    // With fixed layouts for races 1 and 2, race 3 gets a random one. Asking twice may then give
    // two different layouts, so the caller has to keep the result.
    if (const auto it = _raceToConfigMap.find(raceNumber); it != _raceToConfigMap.end() && it->second) return it->second;
    return GetRandomConfig();
}

std::shared_ptr<const LandingObjectivesConfig> LandingObjectiveConfigRepository::GetRandomConfig() const {
    if (_allConfigs.empty()) {
        engine::Log::Error("LandingObjectiveConfigRepository: no layouts to choose from; the race has no target rings.");
        return nullptr;
    }
    // Relies on the integer Range leaving out its upper bound: three layouts need an index from 0
    // to 2. The check above keeps the range from being empty.
    return _allConfigs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_allConfigs.size())))];
}

LandingObjectiveConfigRepository LandingObjectiveConfigRepository::Parse(std::string_view text, std::string_view source) {
    LandingObjectiveConfigRepository repo;
    engine::json::Value document;
    if (!Trevant::Common::Utils::CheckDataText("LandingObjectiveConfigRepository", source, text, document)) return repo;
    RepositoryData data;
    const engine::json::ReadResult result = engine::json::Json::FromDocument(document, data);
    if (result.IsError()) {
        engine::Log::Error("LandingObjectiveConfigRepository: " + std::string(source) +
                           " is not a valid layout list (" + result.message + "); no target rings.");
        return repo;
    }
    std::map<std::string, std::shared_ptr<const LandingObjectivesConfig>> byName;
    for (const LayoutData& layout : data.layouts) {
        auto config = std::make_shared<const LandingObjectivesConfig>(ToLayout(layout));
        repo._allConfigs.push_back(config);
        // If two layouts share a name, races get the later one, while both stay in the random
        // pool.
        byName[layout.name] = config;
    }
    for (const RaceLayoutData& race : data.races) {
        const auto it = byName.find(race.layout);
        if (it == byName.end()) {
            engine::Log::Error("LandingObjectiveConfigRepository: race " + std::to_string(race.race) +
                               " names the unknown layout \"" + race.layout + "\"; it gets a random one.");
            // Skipping the entry leaves the race out of the map, which is what makes GetConfig
            // fall back to a random layout.
            continue;
        }
        repo._raceToConfigMap[race.race] = it->second;
    }
    return repo;
}

LandingObjectiveConfigRepository LandingObjectiveConfigRepository::Load() {
    const auto text = engine::storage::DataFolder::App().ReadText(DataFile);
    if (!text) {
        engine::Log::Error("LandingObjectiveConfigRepository: " + std::string(DataFile) +
                           " is missing from the data folder; no target rings.");
        return {};
    }
    return Parse(*text, DataFile);
}
