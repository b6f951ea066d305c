/*
 * Shows the reward the player has won and passes the claim on to the rewards manager. Initialize
 * stores the reward and UpdateView turns on the groups that fit its type; a click or a watched
 * video then hides the buttons and calls GrantReward. The amount is worked out from the manager's
 * settings each time it is needed, and the plain amount is what goes to the grant, with a flag for
 * doubling. Closing the event afterwards is left to the rewards manager.
 */
#include "events/PoolEventRewardScreen.h"

#include <string>

#include "events/PoolEventManager.h"
#include "events/PoolEventRewardManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shop/SkipItsManager.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features {

namespace {

using Missions::MissionsRewardType;

// Null objects are skipped, so a layout that leaves a group unassigned still works.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(engine::ui::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void PoolEventRewardScreen::Awake() {
    UIScreen::Awake();
    // Both claim buttons share one handler, as the stored reward type decides what is granted; the
    // same holds for the two double buttons.
    for (engine::ui::Button* claim : {_claimButton.get(), _claimCardPackButton.get()})
        if (claim) claim->onClick.Add(this, &PoolEventRewardScreen::Callback_OnClaimRewardClicked);
    for (engine::ui::Button* twice : {_claimDoubleCoinsButton.get(), _claimDoubleGemsButton.get()})
        if (twice) twice->onClick.Add(this, &PoolEventRewardScreen::Callback_OnDoubleRewardClicked);
}

void PoolEventRewardScreen::Start() {
    UIScreen::Start();
    // Initialize has to come after this, or the buttons it turned on would be hidden again.
    HideAllButtons();
}

int PoolEventRewardScreen::Amount() const {
    const PoolEventManager* manager = Manager();
    return manager ? _rewardSettings.GetAmount(manager->KDSettings()) : 0;
}

// _cardPackIconGroup and _coinsGemsGroup are left as they are, so what they show remains after a
// claim.
void PoolEventRewardScreen::HideAllButtons() {
    SetActive(_cardPackGroup.get(), false);
    SetActive(_gemsGroup.get(), false);
    SetActive(_coinsGroup.get(), false);
    if (engine::ui::Button* claim = _claimButton.get()) claim->gameObject().SetActive(false);
}

void PoolEventRewardScreen::Initialize(const RewardSettings& rewardSettings) {
    _rewardSettings = rewardSettings;
    UpdateView();
}

void PoolEventRewardScreen::UpdateView() {
    const int amount = Amount();
    const auto sprite = Trevant::UISystem::Building::NamedSprite(_rewardSettings.RewardSprite);
    SetText(_positionText.get(), _rewardSettings.RewardText);
    SetText(_rewardAmountText.get(), std::to_string(amount));
    if (engine::ui::Image* image = _rewardImage.get()) image->SetSprite(sprite);
    const PoolEventManager* manager = Manager();
    // The cases turn groups on and none off; clearing is the work of HideAllButtons. The common
    // claim button is turned on for coins and gems but not for a card pack, which has a claim
    // button of its own.
    switch (_rewardSettings.RewardType) {
        case MissionsRewardType::CardPack:
            if (engine::ui::Image* icon = _claimCardPackButtonIcon.get()) icon->SetSprite(sprite);
            SetText(_cardPackRewardAmountText.get(), std::to_string(amount));
            SetActive(_cardPackGroup.get(), true);
            SetActive(_cardPackIconGroup.get(), true);
            break;
        case MissionsRewardType::Gems:
            SetText(_rewardExtraGemsAmountText.get(), ExtraGemsLabel(amount, manager ? manager->ExtraGems() : 0));
            SetActive(_gemsGroup.get(), true);
            if (engine::ui::Button* claim = _claimButton.get()) claim->gameObject().SetActive(true);
            SetActive(_coinsGemsGroup.get(), true);
            break;
        case MissionsRewardType::Coins:
            SetText(_rewardDoubleCoinsAmountText.get(), DoubleCoinsLabel(amount));
            SetActive(_coinsGroup.get(), true);
            if (engine::ui::Button* claim = _claimButton.get()) claim->gameObject().SetActive(true);
            SetActive(_coinsGemsGroup.get(), true);
            break;
    }
}

void PoolEventRewardScreen::Callback_OnClaimRewardClicked() {
    // Hidden before the grant, because the event stays open for a moment after coins or gems are
    // paid and a second click would pay again.
    HideAllButtons();
    OnClaiming();
    PoolEventManager* manager = Manager();
    if (PoolEventRewardManager* rewards = manager ? manager->Rewards() : nullptr)
        rewards->GrantReward(_rewardSettings.RewardType, Amount(), false,
                             _rewardImage ? &_rewardImage->transform() : nullptr);
}

void PoolEventRewardScreen::Callback_OnDoubleRewardClicked() {
    // The video can outlast the screen, so the callback holds a Ref and drops the result when the
    // screen is gone.
    auto watched = [ref = engine::Ref<PoolEventRewardScreen>(this)](bool success) {
        if (PoolEventRewardScreen* screen = ref.get()) screen->OnDoubleRewardRVWatched(success);
    };
    engine::ui::Button* button = _claimDoubleCoinsButton.get();
    SkipItsManager::ShowRewarded(watched, DoubleRewardPlacementName(),
                                 button ? button->GetComponent<engine::ui::RectTransform>() : nullptr);
}

void PoolEventRewardScreen::OnDoubleRewardRVWatched(bool success) {
    // Without a completed video the buttons stay, and the player can still claim the plain reward
    // or try again.
    if (!success) return;
    HideAllButtons();
    const int amount = Amount();
    const PoolEventManager* manager = Manager();
    const MissionsRewardType type = _rewardSettings.RewardType;
    // The text repeats the sums GrantReward does for a doubled reward, so the two have to change
    // together: for 50 coins the label shows 100, while the grant below receives 50 with the
    // double flag and arrives at 100 itself.
    if (type == MissionsRewardType::Coins) SetText(_rewardAmountText.get(), std::to_string(amount * 2));
    if (type == MissionsRewardType::Gems)
        SetText(_rewardAmountText.get(), std::to_string(amount + (manager ? manager->ExtraGems() : 0)));
    if (PoolEventRewardManager* rewards = manager ? manager->Rewards() : nullptr)
        rewards->GrantReward(type, amount, true, _rewardImage ? &_rewardImage->transform() : nullptr);
}

}  // namespace Trevant::Features
