#pragma once

#include <algorithm>
#include <cmath>

#include "core/EventBus.h"
#include "core/SingletonMB.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"

// One-instance counters of the race's revives and gem revives, and the price of the next gem
// revive.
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

    // The base price times the multiplier once per gem revive already paid, until the race's
    // revive count reaches the cap.
    int GetGemCost() const {
        const auto& record = FeatureManager::Configuration().GemRevive.Config();
        const int limit = record.NumberOfReviveUntilCostCap + numberOfGemReviveUsed - numberOfReviveUsed - 1;
        const int exponent = numberOfGemReviveUsed < 0 ? 0 : std::min(numberOfGemReviveUsed, limit);
        // The power is truncated before the product: a negative exponent makes a whole factor.
        return record.BaseGemsCost *
               static_cast<int>(std::trunc(std::pow(static_cast<double>(record.GemsCostMultiplier), exponent)));
    }

protected:
    // A new race resets the counters, while the gem revive step of the first-time flow was on at
    // the first frame. The subscription ends with the manager.
    void Start() override {
        const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
        if (flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::GemRevive))
            _raceStart.value = EventBus::OnRaceStart->Subscribe([this] {
                numberOfReviveUsed = 0;
                numberOfGemReviveUsed = 0;
            });
    }
    void OnDestroy() override { _raceStart.value.Reset(); }

private:
    int numberOfReviveUsed = 0;
    int numberOfGemReviveUsed = 0;
    engine::PerInstance<engine::Subscription> _raceStart;
};
