#pragma once

#include "core/SingletonMB.h"
#include "core/features/FeatureManager.h"

// One-instance counters of the race's revives and gem revives.
class GemReviveManager : public SingletonMB<GemReviveManager> {
public:
    int NumberOfReviveUsed() const { return numberOfReviveUsed; }
    int NumberOfGemReviveUsed() const { return numberOfGemReviveUsed; }

    // Every revive counts; all but the first of a race are gem revives, the first too when the
    // record replaces the first video.
    void IncrementNumberOfReviveUsed() {
        ++numberOfReviveUsed;
        if (numberOfReviveUsed > 1 || FeatureManager::Configuration().GemRevive.Config().ReplaceFirstRV)
            ++numberOfGemReviveUsed;
    }

private:
    int numberOfReviveUsed = 0;
    int numberOfGemReviveUsed = 0;
};
