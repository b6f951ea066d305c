#pragma once

#include "core/SingletonMB.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"

// One-instance counter of the race's free revives.
class FreeReviveManager : public SingletonMB<FreeReviveManager> {
public:
    int NumberOfFreeReviveUsed() const { return numberOfFreeReviveUsed; }

    // The stored level lies in the free levels after the record's first appearance. Read from the
    // record whether or not the feature is on.
    bool IsFreeLevelRevive() const {
        const auto& record = FeatureManager::Configuration().FreeRevive.Config();
        const int level = DataManager::GetRaceSettings().RaceNum + 1;
        return record.FirstTimeAppearance < level && level <= record.FirstTimeAppearance + record.NumberOfFreeLevels;
    }
    // Counts only on a free-revive level.
    void IncrementNumberOfReviveUsed() {
        if (IsFreeLevelRevive()) ++numberOfFreeReviveUsed;
    }

private:
    int numberOfFreeReviveUsed = 0;
};
