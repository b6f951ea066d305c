#pragma once

#include "collection/missions/MissionsEnums.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Missions {

// One reward of the medal track: its goal, amount and look, and paying it.
class MissionsRewardBubble : public engine::Component {
public:
    MissionsRewardType _missionsRewardType = MissionsRewardType::Coins;
    engine::Ref<engine::ui::Image> _rewardIcon;
    engine::Ref<engine::GameObject> _checkMark;
    engine::Ref<engine::ui::TextLabel> _rewardCountText;
    // The floating animation, the icon's shine and its greyscale, each switched as a whole.
    engine::Ref<engine::GameObject> _floating;
    engine::Ref<engine::GameObject> _shine;
    engine::Ref<engine::GameObject> _greyscale;

    MissionsRewardType MissionRewardType() const { return _missionsRewardType; }
    MissionsRewardBubbleState MissionsRewardState() const { return _missionsRewardBubbleState; }
    int GetRewardGoal() const { return _rewardGoal; }
    int RewardAmount() const { return _rewardAmount; }

    // The amount text is written only for an amount above 0 (the pack keeps its text).
    void SetRewardAmountAndGoal(int goal, int amount);
    void SetState(MissionsRewardBubbleState state);
    void SetStateView(bool showText, bool checkMark, bool shine, bool floating, bool greyscale);
    // Claimed at once; paid `claimOrder` x 0.5 s later.
    void ClaimReward(int claimOrder);
    void ClaimCardPack();
    void OnCardPackSequenceComplete();

private:
    void Pay();

    int _rewardAmount = 0;
    int _rewardGoal = 0;
    MissionsRewardBubbleState _missionsRewardBubbleState = MissionsRewardBubbleState::Available;
};

}  // namespace Trevant::Features::Missions
