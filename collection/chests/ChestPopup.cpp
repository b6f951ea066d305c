/*
 * Shows one chest slot in a popup and passes its button presses to the chest manager. Init takes
 * the slot, paints the chest's colours and builds the reward preview; after that, manager events
 * refresh the state-dependent parts through SetElements, while Update keeps the timer text
 * current. The slot is held as a plain pointer that the popup doesn't own, so it must stay valid
 * while the popup uses it. The preview is built in two passes, guaranteed then bonus, which share
 * the same amount map and reward list.
 */
#include "collection/chests/ChestPopup.h"

#include <algorithm>

#include "cards/CardConfiguration.h"
#include "cards/CardManager.h"
#include "cards/CurrencyCardSettings.h"
#include "cards/drop/ClashCardDropConfiguration.h"
#include "collection/chests/ChestLook.h"
#include "collection/chests/ChestManager.h"
#include "collection/chests/ChestRewardView.h"
#include "collection/chests/ChestUI.h"
#include "collection/chests/PlayerChestSlot.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/UiBuilding.h"

namespace {

using UIState = ClashChestStateSwitcher::State;
using Trevant::Features::Cards::CardManager;

using ChestLook::DestroyChildren;
using ChestLook::Paint;

void Rebuild(const engine::Ref<engine::Transform>& fitter) {
    if (engine::Transform* t = fitter.get())
        if (auto* rect = t->gameObject().GetComponent<engine::ui::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

void ChestPopup::Awake() {
    UIPopup::Awake();
    // Buttons left unassigned are skipped, so a layout may omit any of them.
    auto bind = [this](const engine::Ref<engine::ui::Button>& button, void (ChestPopup::*handler)()) {
        if (engine::ui::Button* live = button.get()) live->onClick.Add(this, handler);
    };
    bind(_openChestButton, &ChestPopup::OnChestOpenClicked);
    bind(_startUnlockButton, &ChestPopup::OnStartUnlockClicked);
    bind(_adSpeedUpButton, &ChestPopup::OnAdSpeedUpButtonClicked);
}

void ChestPopup::Start() {
    UIPopup::Start();
    ChestManager* manager = ChestManager::Instance();
    if (!manager) return;
    // The start and finish events carry no slot and refresh the popup whichever chest changed,
    // since another chest's timer decides whether this one may show its start button.
    _started = manager->StartUnlockEvent.Subscribe([this] { SetElements(); });
    _finished = manager->FinishUnlockEvent.Subscribe([this] { SetElements(); });
    _reduced = manager->ReduceTimeEvent.Subscribe([this](PlayerChestSlot& slot) { OnTimeReduced(slot); });
}

void ChestPopup::OnDestroy() {
    _started.Reset();
    _finished.Reset();
    _reduced.Reset();
    UIPopup::OnDestroy();
}

void ChestPopup::Update() {
    if (!_slotData) return;
    engine::ui::TextLabel* timer = _timerText.get();
    if (!timer) return;
    const float remaining = _slotData->RemainingUnlockTime;
    // The label is rewritten only when the key differs from the last one shown, which spares it a
    // text change on every frame.
    const long long key = ChestUI::FormatTimeKey(remaining);
    if (key == _shownTimerKey) return;
    _shownTimerKey = key;
    timer->SetText(ChestUI::FormatTime(remaining));
}

// A null slot leaves the popup as it was. A slot without a chest keeps the previous colours and
// icon, and its rarity counts as None for the rewards.
void ChestPopup::Init(PlayerChestSlot* slotData) {
    if (!slotData) return;
    _slotData = slotData;
    if (const ChestData* chest = slotData->CurrentChest.get()) {
        for (const auto& outline : _outlines) Paint(outline, chest->OutlineColor);
        for (const auto& background : _innerSmallBackgrounds) Paint(background, chest->PopupSmallBackgroundColor);
        Paint(_innerBigBackground, chest->PopupBigBackgroundColor);
        Paint(_backgroundGradientTop, chest->TopGradientColor);
        Paint(_backgroundGradientBottom, chest->BottomGradientColor);
        if (engine::ui::Image* icon = _packIcon.get()) icon->SetSprite(Trevant::UISystem::Building::NamedSprite(chest->ChestIcon));
    }
    SetElements();
    SetupRewards(slotData->CurrentChest ? slotData->CurrentChest->rarity : CardRarity::None);
    StartRoutine(RebuildLayouts());
}

// Runs over two frames after the rewards are created: the rewards' layout is rebuilt first, the
// main one a frame later, so the second rebuild can work with the sizes settled by the first.
engine::Routine ChestPopup::RebuildLayouts() {
    co_await engine::NextFrame{};
    Rebuild(_rewardsParentFitter);
    co_await engine::NextFrame{};
    Rebuild(_mainParentFitter);
}

void ChestPopup::SetElements() {
    PlayerChestSlot* slot = _slotData;
    if (!slot) return;
    const UIState state = slot->GetUIState();
    if (ClashChestStateSwitcher* switcher = _chestStateSwitcher.get()) switcher->Switch(state);
    // An empty slot, or one without a chest, shows the None look, which also guards the rarity
    // read from a null chest.
    if (CardRarityStateSwitcher* rarity = _rarityStateSwitcher.get())
        rarity->Switch(state == UIState::Empty || !slot->CurrentChest ? CardRarity::None : slot->CurrentChest->rarity);
    // The start button is touched only while the chest is locked: it's hidden if another chest is
    // unlocking and shown otherwise, including when there is no manager. In other states its own
    // active flag keeps its last value.
    if (slot->State == ChestSlotState::Locked)
        if (engine::ui::Button* start = _startUnlockButton.get()) {
            const ChestManager* manager = ChestManager::Instance();
            start->gameObject().SetActive(!(manager && manager->IsAnyOtherChestUnlocking(slot)));
        }
    if (engine::ui::TextLabel* label = _timeReductionText.get()) label->SetText(ChestUI::SpeedUpText(slot->RemainingUnlockTime));
}

void ChestPopup::OnTimeReduced(PlayerChestSlot& slot) {
    // Slots are matched by address, so a reduction on another slot is ignored.
    if (&slot != _slotData) return;
    // Once the reduction has made the chest ready, the popup closes instead of switching to its
    // open button.
    if (slot.State == ChestSlotState::ReadyToOpen)
        Close();
    else
        SetElements();
}

void ChestPopup::OnStartUnlockClicked() {
    // The slot is copied before Close, so the manager call doesn't depend on what closing does to
    // the popup's members.
    PlayerChestSlot* slot = _slotData;
    Close();
    if (ChestManager* manager = ChestManager::Instance()) manager->StartUnlockingChest(slot);
}

void ChestPopup::OnChestOpenClicked() {
    PlayerChestSlot* slot = _slotData;
    Close();
    if (ChestManager* manager = ChestManager::Instance()) manager->OpenChest(slot);
}

// Works only while this chest's timer is running. The popup stays open, unlike with the other two
// buttons, and OnTimeReduced updates or closes it when the manager raises ReduceTimeEvent.
void ChestPopup::OnAdSpeedUpButtonClicked() {
    if (!_slotData || _slotData->State != ChestSlotState::Unlocking) return;
    if (ChestManager* manager = ChestManager::Instance()) manager->RequestAdToReduceTime(_slotData->SlotIndex);
}

// ---- reward preview ----

void ChestPopup::SetupRewards(CardRarity rarity) {
    // Old entries and views go first, so a rarity without a pack leaves an empty preview rather
    // than the last chest's rewards.
    _currencyRewardsCountMap.clear();
    _rewardsToCreate.clear();
    DestroyChildren(_guaranteedRewardsParent.get());
    DestroyChildren(_bonusRewardsParent.get());
    const CardManager* cards = CardManager::Instance();
    // Filled once and then kept; if the card manager isn't there yet, the next Init tries again.
    if (!_dropConfiguration && cards) _dropConfiguration = cards->_clashDardDropConfiguration;
    if (!_cardConfiguration && cards) _cardConfiguration = cards->_cardConfiguration;
    const auto* pack = _dropConfiguration ? _dropConfiguration->GetPack(rarity) : nullptr;
    if (!pack) return;
    for (const Reward& reward : pack->guaranteedRewards) TryAddReward(reward);
    CreateSlots(_guaranteedRewardTemplate, _guaranteedRewardsParent.get());
    // Cleared between the passes, or the guaranteed rewards would appear again among the bonus
    // ones with their amounts added in.
    _currencyRewardsCountMap.clear();
    _rewardsToCreate.clear();
    for (const auto& slot : pack->bonusSlots)
        for (const auto& potential : slot.potentialRewards) TryAddReward(potential.reward);
    CreateSlots(_bonusRewardTemplate, _bonusRewardsParent.get());
}

// Merges rewards that share a key into one view. Amounts 50 and 100 under the same key give a
// single entry of 150, which keeps the first reward's definition and its place in the order.
void ChestPopup::AddAmount(const std::string& key, const Reward& reward, int amount) {
    const auto [entry, added] = _currencyRewardsCountMap.emplace(key, amount);
    if (added)
        _rewardsToCreate.emplace_back(key, reward);
    else
        entry->second += amount;
}

// Picks the key and amount for a reward. Anything but a single currency counts as 1, keyed by
// rarity name when random and by reward id otherwise, so two random Rare cards show as one "Rare"
// entry with amount 2.
void ChestPopup::TryAddReward(const Reward& reward) {
    if (!reward.IsSingleCurrency()) {
        AddAmount(reward.randomInRarity ? std::string(engine::system::Enum<CardRarity>::NameOf(reward.rarity)) : reward.rewardId,
                  reward, 1);
        return;
    }
    // Currency amounts come from the card configuration, so without it currencies are left out
    // while other rewards still show.
    if (!_cardConfiguration) return;
    if (reward.randomInRarity) {
        // A random currency adds one entry for each available currency that has settings at this
        // rarity, so one reward can produce several views.
        for (const CurrencyType currency : reward.availableCurrencies)
            if (const auto settings = _cardConfiguration->GetCurrencySettings(reward.rarity, currency))
                AddAmount(settings->id, reward, settings->value);
        return;
    }
    const auto settings = _cardConfiguration->GetCardSettings(reward.cardType, reward.rewardId);
    if (!settings) return;
    // Settings that aren't a currency card have no value to read and count as 1.
    const auto* currency = dynamic_cast<const CurrencyCardSettings*>(settings.get());
    AddAmount(settings->id, reward, currency ? currency->value : 1);
}

void ChestPopup::CreateSlots(const engine::Template& rewardTemplate, engine::Transform* parent) {
    if (!rewardTemplate || !parent) return;
    // Follows the list rather than the map, to keep the order of first adding instead of key
    // order. AddAmount fills both together, so the amount lookup finds an existing key.
    for (const auto& [key, reward] : _rewardsToCreate) {
        engine::GameObject* made = engine::Object::Instantiate(rewardTemplate, parent);
        if (ChestRewardView* view = made ? made->GetComponent<ChestRewardView>() : nullptr)
            view->Setup(reward, key, _currencyRewardsCountMap[key]);
    }
}
