/*
 * Keeps the tuning of the smart bots as a JSON record and answers which mix of behaviour profiles
 * a given race uses. The cup selects either the onboarding lists or the regular ones, and
 * ProfileSharesForRace then picks one entry from each of the four lists by race. The remaining
 * fields are plain values that no method here combines or checks.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"
#include "race/records/ProfileDistribution.h"

// Smart bots: behaviour-profile distributions per cup and race, and the reposition, overtake and
// revive tuning of the smart rubber banding.
struct SmartBotsRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int OnboardingCups = 7;
    // The position in a list is the race within the cup, so the four lists are read column by
    // column. The defaults add up to 1 in each column, here 0.6 + 0.2 + 0.2 + 0.0 for the third
    // race; nothing enforces that, so change the lists together.
    std::vector<float> OnboardingPassiveProfileDistribution{1.0f, 0.8f, 0.6f};
    std::vector<float> OnboardingNeutralProfileDistribution{0.0f, 0.2f, 0.2f};
    std::vector<float> OnboardingCompetitiveProfileDistribution{0.0f, 0.0f, 0.2f};
    std::vector<float> OnboardingAggressiveProfileDistribution{0.0f, 0.0f, 0.0f};
    std::vector<float> PassiveProfileDistribution{0.6f, 0.4f, 0.0f};
    std::vector<float> NeutralProfileDistribution{0.3f, 0.3f, 0.3f};
    std::vector<float> CompetitiveProfileDistribution{0.1f, 0.3f, 0.5f};
    std::vector<float> AggressiveProfileDistribution{0.0f, 0.0f, 0.2f};
    int BotsMinCountToReposition = 1;
    int BotsMaxCountToReposition = 2;
    float BotsRepositionInterval = 5.0f;
    float BotsRepositionDistance = 20.0f;
    float BotsRepositionRangeMin = 8.0f;
    float BotsRepositionRangeMax = 15.0f;
    float BotsReviveDuration = 5.0f;
    float PlayerLeaderOvertakeInterval = 5.0f;
    float OvertakePlayerLeaderChance = 0.5f;
    float JumpAheadPlayerLeaderChance = 0.3f;
    // A second set of reposition values beside the general ones above, with a shorter default
    // distance (10 instead of 20) and a narrower range (8 to 10 instead of 8 to 15).
    int PlayerLeaderBotsMinCountToReposition = 1;
    int PlayerLeaderBotsMaxCountToReposition = 2;
    float PlayerLeaderBotsRepositionDistance = 10.0f;
    float PlayerLeaderBotsRepositionRangeMin = 8.0f;
    float PlayerLeaderBotsRepositionRangeMax = 10.0f;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    // The limit is inclusive: with the default of 7, cup 7 is still onboarding and cup 8 is the
    // first regular one.
    bool IsOnboardingCup(int cup) const { return cup <= OnboardingCups; }

    // Shares of the four behaviour profiles (Passive, Neutral, Competitive, Aggressive) for a cup
    // (1-based) and a race within it (0-based); a race past the end of an array takes its last entry.
    std::optional<std::array<float, 4>> GetProfileDistributionForRace(int cup, int race) const {
        if (cup < 0 || race < 0) return std::nullopt;
        const bool onboarding = IsOnboardingCup(cup);
        // The order of the lists fixes the order of the shares in the result. With the defaults,
        // cup 3 and race 1 give 0.8, 0.2, 0, 0; cup 8 and race 5 fall back to the last entries, 0,
        // 0.3, 0.5, 0.2. One empty list leaves the whole result without a value.
        return ProfileSharesForRace(
            {onboarding ? &OnboardingPassiveProfileDistribution : &PassiveProfileDistribution,
             onboarding ? &OnboardingNeutralProfileDistribution : &NeutralProfileDistribution,
             onboarding ? &OnboardingCompetitiveProfileDistribution : &CompetitiveProfileDistribution,
             onboarding ? &OnboardingAggressiveProfileDistribution : &AggressiveProfileDistribution},
            race);
    }

    SD_JSON_RECORD(
        SmartBotsRemoteConfig, IsEnabled, FirstTimeAppearance, OnboardingCups,
        OnboardingPassiveProfileDistribution, OnboardingNeutralProfileDistribution,
        OnboardingCompetitiveProfileDistribution, OnboardingAggressiveProfileDistribution,
        PassiveProfileDistribution, NeutralProfileDistribution, CompetitiveProfileDistribution,
        AggressiveProfileDistribution, BotsMinCountToReposition, BotsMaxCountToReposition,
        BotsRepositionInterval, BotsRepositionDistance, BotsRepositionRangeMin,
        BotsRepositionRangeMax, BotsReviveDuration, PlayerLeaderOvertakeInterval,
        OvertakePlayerLeaderChance, JumpAheadPlayerLeaderChance,
        PlayerLeaderBotsMinCountToReposition, PlayerLeaderBotsMaxCountToReposition,
        PlayerLeaderBotsRepositionDistance, PlayerLeaderBotsRepositionRangeMin,
        PlayerLeaderBotsRepositionRangeMax)
};
