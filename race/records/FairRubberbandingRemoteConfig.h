#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"
#include "race/records/ProfileDistribution.h"

// The older rubber banding's random waits, and the profile distributions that serve while smart bots
// are off.
struct FairRubberbandingRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int DefaultProfileForFirstXCups = 1;
    std::vector<float> PassiveProfileDistribution{0.4f, 0.25f, 0.1f};
    std::vector<float> NeutralProfileDistribution{0.3f, 0.25f, 0.2f};
    std::vector<float> CompetitiveProfileDistribution{0.2f, 0.25f, 0.3f};
    std::vector<float> AggressiveProfileDistribution{0.1f, 0.25f, 0.4f};

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    // Shares of the four behaviour profiles (Passive, Neutral, Competitive, Aggressive) for a cup
    // (1-based) and a race within it (0-based); a race past the end of an array takes its last entry.
    std::optional<std::array<float, 4>> GetProfileDistributionForRace(int cup, int race) const {
        if (cup < 0 || race < 0) return std::nullopt;
        if (cup <= DefaultProfileForFirstXCups) return std::array<float, 4>{0.0f, 1.0f, 0.0f, 0.0f};
        return ProfileSharesForRace({&PassiveProfileDistribution, &NeutralProfileDistribution,
                                     &CompetitiveProfileDistribution, &AggressiveProfileDistribution},
                                    race);
    }

    SD_JSON_RECORD(
        FairRubberbandingRemoteConfig, IsEnabled, FirstTimeAppearance, DefaultProfileForFirstXCups,
        PassiveProfileDistribution, NeutralProfileDistribution, CompetitiveProfileDistribution,
        AggressiveProfileDistribution)
};
