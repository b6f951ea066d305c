/*
 * Holds the jurassic race's settings with their defaults and ties them to JSON through the record
 * macros.
 */
#pragma once

#include <string>
#include <vector>

#include "core/events/RewardSettings.h"
#include "platform/json/Json.h"

namespace Trevant::Features {
// Stands in RewardSettings' own namespace and ahead of the struct below, whose reward list is made
// of these records.
SD_JSON_RECORD_NON_INTRUSIVE(RewardSettings, RewardType, RewardSprite, RewardText)
}  // namespace Trevant::Features

// The designer asset of the jurassic race event (data/events/JurassicRaceConfiguration.json):
// its world, field, delays, texts and one reward per place, first place first.
struct JurassicRaceConfiguration {
    static constexpr const char* DataFile = "events/JurassicRaceConfiguration.json";

    std::string _worldId;
    int _profilesCount = 5;
    // Handed to ShowScreen when the time has run out or a finished result is waiting; screens
    // opened by a click pass 0 instead.
    float _autoShowScreenDelay = 2.0f;
    std::string _timesUpText = "Time's up!";
    std::string _failText = "Jurrasic Race ended. Better luck next time!";
    int _extraGems = 6;
    std::vector<Trevant::Features::RewardSettings> _jurassicRaceRewardSettings;

    // Returns a reference into this object, so it must not outlive the configuration.
    const std::vector<Trevant::Features::RewardSettings>& JurassicRaceRewardSettings() const {
        return _jurassicRaceRewardSettings;
    }
    const std::string& JurassicWorldId() const { return _worldId; }
    const std::string& TimesUpText() const { return _timesUpText; }
    const std::string& FailText() const { return _failText; }
    int ProfilesCount() const { return _profilesCount; }
    int ExtraGems() const { return _extraGems; }
    float AutoShowScreenDelay() const { return _autoShowScreenDelay; }

    static JurassicRaceConfiguration Load();

    // A new field has to be added to this list too, or it stays outside the record and keeps its
    // default.
    SD_JSON_RECORD(JurassicRaceConfiguration, _worldId, _profilesCount, _autoShowScreenDelay, _timesUpText, _failText,
                   _extraGems, _jurassicRaceRewardSettings)
};
