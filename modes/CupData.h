#pragma once

#include <string>

#include "core/prefs/PlayerPrefsInt.h"
#include "modes/CupSettings.h"

// One cup of the career at run time, bound to its stored progress for one iteration of the cup
// list: 0 locked, 1..levels the race being played, levels + 1 or more completed.
class CupData {
public:
    static constexpr const char* ProgressKeyFormat = "CupData_{0}_{1}_Progress";

    CupData(CupSettings cupSettings, int iteration);

    CupSettings Settings;

    int Iteration() const { return iteration; }

    int GetProgress() const { return progress.Value(); }
    // Stored at once; the debug console and the career set it directly.
    void SetProgress(int value) { progress.SetValue(value); }
    void AddProgress() { SetProgress(GetProgress() + 1); }
    void Complete() { SetProgress(Settings.levels + 1); }
    // Back to locked, or to the cup's first race.
    void ResetProgress(bool lockCup) { SetProgress(lockCup ? 0 : 1); }

    bool IsUnlocked() const { return GetProgress() > 0; }
    bool IsCompleted() const { return GetProgress() >= Settings.levels + 1; }
    bool IsFirstRace() const { return GetProgress() == 1; }
    // The race being played is the cup's last.
    bool IsLastRace() const { return GetProgress() == Settings.levels; }

    // The name, followed by the iteration from the second iteration on ("Ice 3").
    std::string GetName() const;
    const std::string& GetNameWithoutIteration() const { return Settings.name; }
    const std::string& GetWorldId() const { return Settings.worldId; }

private:
    int iteration = 1;
    PlayerPrefsVars::PlayerPrefsInt progress;
};
