#pragma once

#include <memory>
#include <string>

#include "core/SingletonMB.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Trevant::Features::Missions {

class MissionsRewardView;
struct MissionsRemoteConfiguration;

// The medal track: the stored medal count of the current track and the track number (the
// multiplier of its goals), with the arithmetic of the next track. Its object also hosts the
// track's and the slots' timed steps, so they go on while the missions screen is hidden.
class MissionsRewardManager : public SingletonMB<MissionsRewardManager> {
public:
    static constexpr const char* ProgressKey = "MissionsReward_Progress";
    static constexpr const char* ResetsKey = "MissionsReward_Resets";

    engine::Ref<MissionsRewardView> missionsRewardView;

    engine::Event<> OnInitialized;
    engine::Event<int> OnRewardProgressUpdate;
    engine::Event<int> OnResetsUpdate;

    static const MissionsRemoteConfiguration& Config();
    int CoinsRewardAmount() const;
    int GemsRewardAmount() const;
    int RewardResetCap() const;
    std::string CardpackRewardType() const;
    int CardpackRewardAmount() const;
    int FirstRewardTarget() const;
    int SecondRewardTarget() const;
    int ThirdRewardTarget() const;

    int Progress() const { return rewardProgress ? rewardProgress->Value() : 0; }
    int Resets() const { return rewardReset ? rewardReset->Value() : 1; }
    bool IsInitialized() const { return rewardProgress != nullptr; }

    void AddProgress(int medals);
    // Starts the next track; medals beyond the old one carry over.
    void ResetProgress();
    // The medals of a full track, which is the card pack's goal.
    int GetTotalAmount() const { return ThirdRewardTarget() * Resets(); }
    void HideNavBarBeforeCardReward(int newMedals);
    // A track left full (the app closed during its pack) starts over without paying the pack.
    void CheckSoftLock();

    void PlayConfettis();
    engine::Transform* GetProgressMedal() const;
    engine::Transform* GetOverlayLayer() const;

protected:
    void Start() override;

private:
    std::unique_ptr<PlayerPrefsVars::PlayerPrefsInt> rewardProgress;
    std::unique_ptr<PlayerPrefsVars::PlayerPrefsInt> rewardReset;
};

}  // namespace Trevant::Features::Missions
