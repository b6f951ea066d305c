/*
 * Keeps the medal count and the track number in player prefs and does the arithmetic between
 * tracks. A full track takes the third target times the track number, so tracks grow until the
 * cap. AddProgress only counts and announces, even past a full track; moving on is left to
 * ResetProgress, which carries the surplus over.
 */
#include "collection/missions/MissionsRewardManager.h"

#include <algorithm>

#include "collection/missions/MissionsRewardView.h"
#include "collection/records/MissionsRemoteConfiguration.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::Missions {

const MissionsRemoteConfiguration& MissionsRewardManager::Config() { return FeatureManager::Configuration().Missions.Config(); }
int MissionsRewardManager::CoinsRewardAmount() const { return Config().CoinsRewardAmount; }
int MissionsRewardManager::GemsRewardAmount() const { return Config().GemsRewardAmount; }
int MissionsRewardManager::RewardResetCap() const { return Config().RewardResetCap; }
std::string MissionsRewardManager::CardpackRewardType() const { return Config().CardpackRewardType; }
int MissionsRewardManager::CardpackRewardAmount() const { return Config().CardpackRewardAmount; }
int MissionsRewardManager::FirstRewardTarget() const { return Config().FirstRewardTarget; }
int MissionsRewardManager::SecondRewardTarget() const { return Config().SecondRewardTarget; }
int MissionsRewardManager::ThirdRewardTarget() const { return Config().ThirdRewardTarget; }

void MissionsRewardManager::Start() {
    rewardProgress = std::make_unique<PlayerPrefsVars::PlayerPrefsInt>(ProgressKey, 0, true);
    rewardReset = std::make_unique<PlayerPrefsVars::PlayerPrefsInt>(ResetsKey, 1, true);
    if (!rewardProgress->HasValue()) rewardProgress->SetValue(0);
    // The track number starts at 1 because it multiplies the goal; 0 would make a track full from
    // the start.
    if (!rewardReset->HasValue()) rewardReset->SetValue(1);
    OnInitialized.Raise();
}

void MissionsRewardManager::AddProgress(int medals) {
    if (!rewardProgress) return;
    rewardProgress->SetValue(rewardProgress->Value() + medals);
    // Listeners get the new total, not the medals just added.
    OnRewardProgressUpdate.Raise(rewardProgress->Value());
}

void MissionsRewardManager::ResetProgress() {
    if (!rewardProgress) return;
    const int resets = Resets();
    // Uses the old track number, so it is worked out before that number is stored. With a third
    // target of 100 on track 2, 230 medals carry 30, and 150 carry 0.
    const int carry = std::max(0, Progress() - ThirdRewardTarget() * resets);
    // The cap never lowers a track number already reached.
    rewardReset->SetValue(std::max(resets, std::min(RewardResetCap(), resets + 1)));
    // Cleared before the event, so listeners see the new track empty; the carry then arrives as an
    // ordinary gain.
    rewardProgress->SetValue(0);
    OnResetsUpdate.Raise(Resets());
    AddProgress(carry);
}

void MissionsRewardManager::HideNavBarBeforeCardReward(int newMedals) {
    // Called before the new medals are added: at 280 of 300, a gain of 20 hides the bar and 19
    // does not.
    if (Progress() + newMedals < GetTotalAmount()) return;
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Hide(true);
}

void MissionsRewardManager::CheckSoftLock() {
    // The surplus still carries over: 310 of 300 starts the next track at 10.
    if (IsInitialized() && Progress() >= GetTotalAmount()) ResetProgress();
}

void MissionsRewardManager::PlayConfettis() {
    if (MissionsRewardView* view = missionsRewardView.get()) view->PlayConfettis();
}

// Null when the view is not there, so callers must test the result.
engine::Transform* MissionsRewardManager::GetProgressMedal() const {
    const MissionsRewardView* view = missionsRewardView.get();
    return view ? view->GetProgressMedal() : nullptr;
}

engine::Transform* MissionsRewardManager::GetOverlayLayer() const {
    const MissionsRewardView* view = missionsRewardView.get();
    return view ? view->GetOverlayLayer() : nullptr;
}

}  // namespace Trevant::Features::Missions
