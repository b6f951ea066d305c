#pragma once

#include <memory>
#include <string>

#include "core/prefs/PlayerPrefsBool.h"
#include "core/prefs/PlayerPrefsFloat.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "core/prefs/PlayerPrefsString.h"

class PlayerProfile;

namespace Trevant::Features::CollectToWinEvent {

// One participant of a timed event, the player (the main player) or a simulated opponent, kept in
// the key-value store under "{prefix}_{id}_..." so it survives restarts. Every value is written
// through at once and read from the store each time.
class EventPlayerData {
public:
    // Binds the stored values; with generateNew a fresh identity (name, country, picture and a
    // character card) is drawn and stored; progress, flags and place are left as stored.
    EventPlayerData(const std::string& prefix, bool generateNew, int profileID, int difficulty);

    PlayerPrefsVars::PlayerPrefsInt ProfileID;
    PlayerPrefsVars::PlayerPrefsBool isMainPlayer;
    PlayerPrefsVars::PlayerPrefsInt progress;
    PlayerPrefsVars::PlayerPrefsBool raceComplete;
    PlayerPrefsVars::PlayerPrefsInt winPosition;
    PlayerPrefsVars::PlayerPrefsInt ProfileNameIndex;
    PlayerPrefsVars::PlayerPrefsInt ProfileCountryIndex;
    PlayerPrefsVars::PlayerPrefsInt ProfilePictureIndex;
    PlayerPrefsVars::PlayerPrefsString ProfileCharacterID;
    PlayerPrefsVars::PlayerPrefsInt Difficulty;
    PlayerPrefsVars::PlayerPrefsFloat ProgressTowardNextRace;

    int ID() const { return ProfileID.Value(); }

    // A new profile object each call, from the three stored indexes.
    std::shared_ptr<PlayerProfile> GetProfile() const;
    void AddProgress(int amount) { progress.SetValue(progress.Value() + amount); }
    void SetProgress(int value) { progress.SetValue(value); }
    int GetProgress() const { return progress.Value(); }
    bool IsRaceComplete() const { return raceComplete.Value(); }
    void SetRaceComplete(bool value) { raceComplete.SetValue(value); }
    void SetMainPlayer() { isMainPlayer.SetValue(true); }
    bool IsMainPlayer() const { return isMainPlayer.Value(); }
    void SetWinPosition(int position) { winPosition.SetValue(position); }
    int GetDifficulty() const { return Difficulty.Value(); }
    void SetDifficulty(int difficulty) { Difficulty.SetValue(difficulty); }
    float GetProgressTowardNextRace() const { return ProgressTowardNextRace.Value(); }
    // Deletes every key of this participant that exists.
    void Clean();
};

}  // namespace Trevant::Features::CollectToWinEvent
