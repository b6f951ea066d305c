#pragma once

#include "events/WeeklyEventModel.h"
#include "platform/runtime/Event.h"

// The weekend event's progressive track: cumulative point thresholds, claimed one after another.
class WeeklyEventProgressiveRewardSystem {
public:
    explicit WeeklyEventProgressiveRewardSystem(WeeklyEventModel& model) : _model(&model) {}

    // (current points, threshold of the next step)
    engine::Event<int, int> OnProgressUpdated;

    int PlayerProgress() const { return _model->GetMainPlayerProgress(); }
    // After the last step the track starts again at its first.
    int GetNextRewardIndex() const {
        const int next = _model->LastCollectedProgressiveRewardIndex() + 1;
        return next < static_cast<int>(Thresholds().size()) ? next : 0;
    }
    bool IsRewardAvailable() const {
        if (Thresholds().empty()) return false;
        return PlayerProgress() >= Thresholds()[static_cast<std::size_t>(GetNextRewardIndex())];
    }
    // Tells listeners where the player stands against the next step.
    void CheckProgressiveRewards(int currentScore) {
        if (Thresholds().empty()) return;
        OnProgressUpdated.Raise(currentScore, Thresholds()[static_cast<std::size_t>(GetNextRewardIndex())]);
    }

private:
    const std::vector<int>& Thresholds() const { return _model->Config().ProgressiveRewardThresholds; }

    WeeklyEventModel* _model;
};
