#pragma once

#include <string>
#include <vector>

#include "core/events/EventStates.h"
#include "core/events/RewardSettings.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class Transform;
}

namespace Trevant::Features::JurassicRace {

class JurassicRaceManager;
class JurassicRaceRewardView;

// The reward places of the jurassic race: who took which place, the end states and the grant.
class JurassicRaceRewardManager : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    // One per reward place, in place order.
    std::vector<engine::Ref<JurassicRaceRewardView>> _rewards;
    engine::Ref<JurassicRaceManager> _jurassicRaceManager;
    // How many opponents have reached the win requirement.
    PlayerPrefsVars::PlayerPrefsInt winners{winnersKey(), 0, true};
    // An end state was reached in this run of the app.
    bool raceEnded = false;

    static std::string winnersKey() { return "JurassicRace_RewardWinners"; }

    void ReportWinner(int playerId);
    void AddWinner(int playerId);
    void SetEndRace(EventStates state);
    // Ended in this run, or an end state stored by an earlier one: a stored result is never
    // overwritten by a later win.
    bool IsRaceEnded() const;
    bool isMainPlayerWinning() const { return MainPlayerRacePosition() < 3; }
    // 0-based place of the player in the standing; -1 without participants.
    int MainPlayerRacePosition() const;
    int GetRewardsCount() const { return static_cast<int>(_rewards.size()); }
    JurassicRaceRewardView* GetRewardViewById(int id) const;
    // The reward of the player's place; null when the configuration has none for it.
    const RewardSettings* GetRewardSettings() const;
    const RewardSettings* GetRewardSettingsByType(Missions::MissionsRewardType type) const;
    void GrantReward(Missions::MissionsRewardType rewardType, int amount, bool isDouble, engine::Transform* startPosition);
    void ClaimCardPack();
    // The event screen's finish view: won (then the reward screen) or failed.
    void ShowScreen();
    void Clean();

protected:
    void Start() override;

private:
    JurassicRaceManager* Manager() const;
    void CloseEventDelayed();
};

}  // namespace Trevant::Features::JurassicRace
