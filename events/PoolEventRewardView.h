#pragma once

#include <optional>
#include <string>

#include "collection/missions/MissionsEnums.h"
#include "core/events/RewardSettings.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features {

class PoolEventRewardManager;
class PoolEventScreen;

// One reward place of a pool event screen: its medal slides to the row of the participant
// standing there, or of the one who took it; a taken place dims and loses its sparkle. The taker
// is stored under "{prefix}_{id}_WinnerPlayer".
class PoolEventRewardView : public engine::Component {
public:
    static constexpr float MoveDuration = 1.0f;
    static constexpr float LockedAlpha = 0.35f;

    int Id = 0;
    Missions::MissionsRewardType RewardType = Missions::MissionsRewardType::Coins;
    engine::Ref<engine::ui::Image> RewardImage;
    engine::Ref<engine::ui::Image> RewardMedal;
    std::string RewardMedalSprite;
    engine::Ref<engine::ui::TextLabel> RewardAmountText;
    engine::Ref<engine::GameObject> SparklesFX;
    engine::Ref<engine::GameObject> Rays;
    engine::Ref<engine::GameObject> CardIcon;
    engine::Ref<PoolEventRewardManager> _rewardManager;

    static std::string WinnerKey(const std::string& prefix, int id) {
        return prefix + "_" + std::to_string(id) + "_WinnerPlayer";
    }
    // The participant id that took the place; -1 while it is free.
    int WinnerPlayer() const;

    void UpdateView(const RewardSettings* settings);
    void SetLockedState();
    void SetWinner(int playerId);
    void MoveRewardViewTo(PoolEventScreen& screen, const engine::Vector3& target);
    void Clean();

protected:
    explicit PoolEventRewardView(std::string prefix) : _prefix(std::move(prefix)) {}
    void Start() override;
    // The rewards manager set on the view, or the event's own.
    virtual PoolEventRewardManager* Rewards() const { return _rewardManager.get(); }

private:
    PlayerPrefsVars::PlayerPrefsInt& Bound();

    std::string _prefix;
    std::optional<PlayerPrefsVars::PlayerPrefsInt> winnerPlayer;
};

}  // namespace Trevant::Features
