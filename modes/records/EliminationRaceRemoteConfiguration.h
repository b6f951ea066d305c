/*
 * Holds two parallel sets of round settings, a regular one and one for the onboarding cup, and
 * answers the feature system's two getters from its own fields.
 */
#pragma once

#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::EliminationRace {

// Qualifying rounds: rounds per cup, field size and qualification targets, with an optional
// onboarding cup.
struct EliminationRaceRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int LevelsPerCup = 3;
    int PlayerStartAmount = 32;
    // One entry per round, in order: with the defaults the field shrinks from 32 to 16, 8 and 3,
    // so the list has as many entries as LevelsPerCup.
    std::vector<int> QualifyingSpots{16, 8, 3};
    bool ChangeLevelToRound = true;
    bool EnableOnboardingCup = false;
    int OnboardingLevelsPerCup = 3;
    int OnboardingPlayerStartAmount = 16;
    // Same layout for onboarding: 16 racers, then 12, 6 and 3.
    std::vector<int> OnboardingQualifyingSpots{12, 6, 3};

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        EliminationRaceRemoteConfiguration, IsEnabled, FirstTimeAppearance, LevelsPerCup,
        PlayerStartAmount, QualifyingSpots, ChangeLevelToRound, EnableOnboardingCup,
        OnboardingLevelsPerCup, OnboardingPlayerStartAmount, OnboardingQualifyingSpots)
};

}  // namespace Trevant::Features::EliminationRace
