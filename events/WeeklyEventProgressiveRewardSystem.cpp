/*
 * Pays the event's point track one step at a time, keeping only the index of the last collected
 * step in the event model. The score check, the claim and the current-step getter all find their
 * step through GetNextRewardIndex, so they agree on it. A claim moves the stored index on and then
 * raises the progress event.
 */
#include "events/WeeklyEventProgressiveRewardSystem.h"

#include "core/audio/SoundEffect.h"
#include "core/currency/CurrencyManager.h"
#include "platform/runtime/Log.h"

// With three steps, a stored 1 gives 2; a stored 2 gives 3, which is past the end, so -1 is stored
// and 0 returned. An empty track also gives 0, so callers must rule that out before indexing.
int WeeklyEventProgressiveRewardSystem::GetNextRewardIndex() const {
    const int next = _weeklyEventModel->LastCollectedProgressiveRewardIndex() + 1;
    if (next < static_cast<int>(Track().size())) return next;
    _weeklyEventModel->SetLastCollectedProgressiveRewardIndex(-1);
    return 0;
}

void WeeklyEventProgressiveRewardSystem::CheckProgressiveRewards(int currentScore) {
    if (Track().empty()) {
        engine::Log::Warning("No progressive reward thresholds configured");
        return;
    }
    const ProgressiveRewardData& step = Track()[static_cast<std::size_t>(GetNextRewardIndex())];
    if (currentScore >= step.Threshold) OnRewardAvailable.Raise(step);
    OnProgressUpdated.Raise(currentScore, step.Threshold);
}

bool WeeklyEventProgressiveRewardSystem::IsRewardAvailable() const {
    if (Track().empty()) return false;
    return PlayerProgress() >= Track()[static_cast<std::size_t>(GetNextRewardIndex())].Threshold;
}

const ProgressiveRewardData* WeeklyEventProgressiveRewardSystem::GetCurrentRewardData() const {
    if (Track().empty()) return nullptr;
    return &Track()[static_cast<std::size_t>(GetNextRewardIndex())];
}

// Null before the first claim and after a wrap, when the stored index is -1.
const ProgressiveRewardData* WeeklyEventProgressiveRewardSystem::GetPreviousRewardData() const {
    const int index = _weeklyEventModel->LastCollectedProgressiveRewardIndex();
    if (index < 0 || index >= static_cast<int>(Track().size())) return nullptr;
    return &Track()[static_cast<std::size_t>(index)];
}

void WeeklyEventProgressiveRewardSystem::CollectCurrentReward(engine::Transform* originTransform) {
    if (!IsRewardAvailable()) return;
    const int index = GetNextRewardIndex();
    const ProgressiveRewardData& step = Track()[static_cast<std::size_t>(index)];
    if (auto* wallet = CurrencyManager::Instance())
        wallet->AddBalance(step.RewardData.CurrencyType, step.RewardData.Amount, Tracking::TransactionPlacement::weeklyEvent,
                           originTransform);
    // Stored before the event is raised, so a listener asking for the current step already gets
    // the following one.
    _weeklyEventModel->SetLastCollectedProgressiveRewardIndex(index);
    OnProgressUpdated.Raise(PlayerProgress(), step.Threshold);
    if (auto* sound = SoundEffect::Instance()) sound->Play_CollectedRewards();
}
