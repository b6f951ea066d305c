#pragma once

#include <string>
#include <vector>

#include "collection/missions/MissionsEnums.h"
#include "core/events/EventStates.h"
#include "core/events/RewardSettings.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "cards/CardPack.h"
#include "core/currency/TransactionPlacement.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class Transform;
}

namespace Trevant::Features {

class PoolEventManager;
class PoolEventRewardView;
class PoolEventScreen;

// The reward places of a pool event: who took which place, the end states and the grant. The
// events' own rewards managers name their manager, screens and placements.
class PoolEventRewardManager : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    // One per reward place, in place order.
    std::vector<engine::Ref<PoolEventRewardView>> _rewards;
    // How many opponents have reached the win requirement.
    PlayerPrefsVars::PlayerPrefsInt winners;
    // An end state was reached in this run of the app.
    bool raceEnded = false;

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
    int GetWinnersCount() const { return winners.Value(); }
    PoolEventRewardView* GetRewardViewById(int id) const;
    // The reward of the player's place; null when the configuration has none for it.
    const RewardSettings* GetRewardSettings() const;
    const RewardSettings* GetRewardSettingsByType(Missions::MissionsRewardType type) const;
    void GrantReward(Missions::MissionsRewardType rewardType, int amount, bool isDouble, engine::Transform* startPosition);
    void ClaimCardPack();
    // The event screen's finish view: won (then the reward screen) or failed.
    void ShowScreen();
    void Clean();

    virtual PoolEventManager* Manager() const = 0;

protected:
    explicit PoolEventRewardManager(const std::string& prefix) : winners(prefix + "_RewardWinners", 0, true) {}

    virtual PoolEventScreen* EventScreen() const = 0;
    virtual Tracking::TransactionPlacement CurrencyPlacement() const = 0;
    virtual ::ScreenPlacement CardPackPlacement() const = 0;
    virtual void OpenRewardScreen(const RewardSettings& reward) = 0;

private:
    void CloseEventDelayed();
};

}  // namespace Trevant::Features
