#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/drop/RewardDefinition.h"
#include "collection/chests/ChestData.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/state/CardRarityStateSwitcher.h"
#include "ui/views/UIPopup.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Image;
class TextLabel;
}  // namespace ui
}  // namespace engine
namespace Trevant::Features::Cards {
class CardConfiguration;
namespace CardDrop {
class ClashCardDropConfiguration;
}  // namespace CardDrop
}  // namespace Trevant::Features::Cards

class PlayerChestSlot;

// The chest popup: the chest's colours, timer and buttons by its slot's UI state, and a preview of
// the guaranteed and possible bonus rewards of its card pack.
class ChestPopup : public Trevant::UISystem::UIPopup {
public:
    using Reward = Trevant::Features::Cards::CardDrop::RewardDefinition;

    // ---- designer ----
    engine::Ref<engine::ui::TextLabel> _timerText, _timeReductionText;
    engine::Ref<engine::ui::Image> _packIcon;
    std::vector<engine::Ref<engine::ui::Image>> _outlines, _innerSmallBackgrounds;
    engine::Ref<engine::ui::Image> _innerBigBackground;
    engine::Ref<engine::ui::Image> _backgroundGradientTop, _backgroundGradientBottom;
    engine::Template _guaranteedRewardTemplate, _bonusRewardTemplate;
    engine::Ref<engine::Transform> _guaranteedRewardsParent, _bonusRewardsParent;
    engine::Ref<ClashChestStateSwitcher> _chestStateSwitcher;
    engine::Ref<CardRarityStateSwitcher> _rarityStateSwitcher;
    engine::Ref<engine::ui::Button> _openChestButton, _startUnlockButton, _adSpeedUpButton;
    // The chests' packs and the card definitions; the card manager's when left unset.
    std::shared_ptr<const Trevant::Features::Cards::CardDrop::ClashCardDropConfiguration> _dropConfiguration;
    std::shared_ptr<const Trevant::Features::Cards::CardConfiguration> _cardConfiguration;
    engine::Ref<engine::Transform> _rewardsParentFitter, _mainParentFitter;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<ChestPopup>(); }

    void Init(PlayerChestSlot* slotData);
    void SetElements();
    void OnTimeReduced(PlayerChestSlot& slot);

    void OnChestOpenClicked();
    void OnStartUnlockClicked();
    void OnAdSpeedUpButtonClicked();

    PlayerChestSlot* SlotData() const { return _slotData; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetupRewards(CardRarity rarity);
    void TryAddReward(const Reward& reward);
    void CreateSlots(const engine::Template& rewardTemplate, engine::Transform* parent);
    void AddAmount(const std::string& key, const Reward& reward, int amount);
    engine::Routine RebuildLayouts();

    PlayerChestSlot* _slotData = nullptr;
    // The ChestUI::FormatTimeKey of the time the timer shows; -1 before it shows one.
    long long _shownTimerKey = -1;
    // Text key to amount, and to the reward, in the order the keys were first added.
    std::map<std::string, int> _currencyRewardsCountMap;
    std::vector<std::pair<std::string, Reward>> _rewardsToCreate;
    engine::Subscription _started, _finished, _reduced;
};
