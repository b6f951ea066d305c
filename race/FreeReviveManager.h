#pragma once

#include "core/SingletonMB.h"
#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"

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

protected:
    // A new race resets the counter, while the feature was on at the first frame. The
    // subscription ends with the manager.
    void Start() override {
        if (FeatureManager::Configuration().FreeRevive)
            _raceStart.value = EventBus::OnRaceStart->Subscribe([this] { numberOfFreeReviveUsed = 0; });
    }
    void OnDestroy() override { _raceStart.value.Reset(); }

private:
    int numberOfFreeReviveUsed = 0;
    engine::PerInstance<engine::Subscription> _raceStart;
};
