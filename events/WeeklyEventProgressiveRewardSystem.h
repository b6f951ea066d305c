#pragma once

#include "events/WeeklyEventModel.h"
#include "platform/runtime/Event.h"

namespace engine {
class Transform;
}

// The weekend event's progressive track: cumulative point thresholds, each paying a currency
// reward claimed by a button, one step per press. After the last step it starts again at the first.
class WeeklyEventProgressiveRewardSystem {
public:
    explicit WeeklyEventProgressiveRewardSystem(WeeklyEventModel& model) : _weeklyEventModel(&model) {}

    // The step that became claimable.
    engine::Event<const ProgressiveRewardData&> OnRewardAvailable;
    // (current points, threshold of the next step)
    engine::Event<int, int> OnProgressUpdated;

    int PlayerProgress() const { return _weeklyEventModel->GetMainPlayerProgress(); }
    // Wraps the stored index back to -1 once past the last step (the store changes, the track
    // does not).
    int GetNextRewardIndex() const;
    void CheckProgressiveRewards(int currentScore);
    bool IsRewardAvailable() const;
    // Pays the next step when it is claimable; the currency flies from `originTransform`.
    void CollectCurrentReward(engine::Transform* originTransform);
    const ProgressiveRewardData* GetCurrentRewardData() const;
    const ProgressiveRewardData* GetPreviousRewardData() const;

private:
    const std::vector<ProgressiveRewardData>& Track() const { return _weeklyEventModel->ProgressiveRewards(); }

    WeeklyEventModel* _weeklyEventModel;
};
