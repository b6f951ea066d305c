#include "events/JurassicRaceRewardScreen.h"

#include <string>

#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shop/SkipItsManager.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features::JurassicRace {

namespace {

using Missions::MissionsRewardType;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(engine::ui::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void JurassicRaceRewardScreen::Awake() {
    UIScreen::Awake();
    for (engine::ui::Button* claim : {_claimButton.get(), _claimCardPackButton.get()})
        if (claim) claim->onClick.Add(this, &JurassicRaceRewardScreen::Callback_OnClaimRewardClicked);
    for (engine::ui::Button* twice : {_claimDoubleCoinsButton.get(), _claimDoubleGemsButton.get()})
        if (twice) twice->onClick.Add(this, &JurassicRaceRewardScreen::Callback_OnDoubleRewardClicked);
}

void JurassicRaceRewardScreen::Start() {
    UIScreen::Start();
    HideAllButtons();
}

JurassicRaceManager* JurassicRaceRewardScreen::Manager() const {
    return _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
}

int JurassicRaceRewardScreen::Amount() const {
    const JurassicRaceManager* manager = Manager();
    return manager ? _jurassicRaceRewardSettings.GetAmount(manager->JurassicRaceKDSettings()) : 0;
}

void JurassicRaceRewardScreen::HideAllButtons() {
    SetActive(_cardPackGroup.get(), false);
    SetActive(_gemsGroup.get(), false);
    SetActive(_coinsGroup.get(), false);
    if (engine::ui::Button* claim = _claimButton.get()) claim->gameObject().SetActive(false);
}

void JurassicRaceRewardScreen::Initialize(const RewardSettings& rewardSettings) {
    _jurassicRaceRewardSettings = rewardSettings;
    UpdateView();
}

void JurassicRaceRewardScreen::UpdateView() {
    const int amount = Amount();
    const auto sprite = Trevant::UISystem::Building::NamedSprite(_jurassicRaceRewardSettings.RewardSprite);
    SetText(_positionText.get(), _jurassicRaceRewardSettings.RewardText);
    SetText(_rewardAmountText.get(), std::to_string(amount));
    if (engine::ui::Image* image = _rewardImage.get()) image->SetSprite(sprite);
    const JurassicRaceManager* manager = Manager();
    switch (_jurassicRaceRewardSettings.RewardType) {
        case MissionsRewardType::CardPack:
            if (engine::ui::Image* icon = _claimCardPackButtonIcon.get()) icon->SetSprite(sprite);
            SetText(_cardPackRewardAmountText.get(), std::to_string(amount));
            SetActive(_cardPackGroup.get(), true);
            SetActive(_cardPackIconGroup.get(), true);
            break;
        case MissionsRewardType::Gems:
            SetText(_rewardExtraGemsAmountText.get(), std::to_string(amount + (manager ? manager->Config().ExtraGems() : 0)));
            SetActive(_gemsGroup.get(), true);
            if (engine::ui::Button* claim = _claimButton.get()) claim->gameObject().SetActive(true);
            SetActive(_coinsGemsGroup.get(), true);
            break;
        case MissionsRewardType::Coins:
            SetText(_rewardDoubleCoinsAmountText.get(), std::to_string(amount * 2));
            SetActive(_coinsGroup.get(), true);
            if (engine::ui::Button* claim = _claimButton.get()) claim->gameObject().SetActive(true);
            SetActive(_coinsGemsGroup.get(), true);
            break;
    }
}

void JurassicRaceRewardScreen::Callback_OnClaimRewardClicked() {
    HideAllButtons();
    JurassicRaceManager* manager = Manager();
    if (JurassicRaceRewardManager* rewards = manager ? manager->RewardManager() : nullptr)
        rewards->GrantReward(_jurassicRaceRewardSettings.RewardType, Amount(), false,
                             _rewardImage ? &_rewardImage->transform() : nullptr);
}

void JurassicRaceRewardScreen::Callback_OnDoubleRewardClicked() {
    auto watched = [ref = engine::Ref<JurassicRaceRewardScreen>(this)](bool success) {
        if (JurassicRaceRewardScreen* screen = ref.get()) screen->OnDoubleRewardRVWatched(success);
    };
    engine::ui::Button* button = _claimDoubleCoinsButton.get();
    SkipItsManager::ShowRewarded(watched, DoubleRewardPlacement,
                                 button ? button->GetComponent<engine::ui::RectTransform>() : nullptr);
}

void JurassicRaceRewardScreen::OnDoubleRewardRVWatched(bool success) {
    if (!success) return;
    HideAllButtons();
    const int amount = Amount();
    const JurassicRaceManager* manager = Manager();
    const MissionsRewardType type = _jurassicRaceRewardSettings.RewardType;
    if (type == MissionsRewardType::Coins) SetText(_rewardAmountText.get(), std::to_string(amount * 2));
    if (type == MissionsRewardType::Gems)
        SetText(_rewardAmountText.get(), std::to_string(amount + (manager ? manager->Config().ExtraGems() : 0)));
    if (JurassicRaceRewardManager* rewards = manager ? manager->RewardManager() : nullptr)
        rewards->GrantReward(type, amount, true, _rewardImage ? &_rewardImage->transform() : nullptr);
}

}  // namespace Trevant::Features::JurassicRace
