#include "upgrades/UpgradeSpecButtonController.h"

#include "core/data/DataManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/utils/DataFile.h"
#include "shop/AdsController.h"
#include "upgrades/UpgradeSpecEvents.h"
#include "upgrades/UpgradeSpecFactory.h"
#include "upgrades/UpgradeUIHandler.h"

const UpgradeSpecPricesList& UpgradeSpecButtonController::DesignerData::PricesOf(ButtonType type) const {
    switch (type) {
        case ButtonType::Damage: return damagePrices;
        case ButtonType::PassiveIncome: return passiveIncomePrices;
        case ButtonType::Glide: return glidePrices;
    }
    return glidePrices;
}

UpgradeSpecButtonController::DesignerData UpgradeSpecButtonController::DesignerData::Load() {
    return Trevant::Common::Utils::LoadDataFile<DesignerData>("UpgradeSpecButtons", DataFile);
}

void UpgradeSpecButtonController::OnEnable() {
    UpgradeSpecEvents::OnLazyInitialization->Add(this, &UpgradeSpecButtonController::LazyInitialization);
    UpgradeSpecEvents::OnUpgradePerformed->Add(this, &UpgradeSpecButtonController::CheckButtonStatus);
}

void UpgradeSpecButtonController::OnDisable() {
    UpgradeSpecEvents::OnLazyInitialization->Remove(this, &UpgradeSpecButtonController::LazyInitialization);
    UpgradeSpecEvents::OnUpgradePerformed->Remove(this, &UpgradeSpecButtonController::CheckButtonStatus);
}

void UpgradeSpecButtonController::Init() {
    Upgrade = UpgradeSpecFactory::CreateUpgradeSpec(upgradeType);
    view = UpgradeSpecFactory::CreateButtonView(coinText, lvlText, coinImage, videoImage_NotEnoughMoney,
                                                videoImage_IsSameIndex, btn);
    checker = UpgradeSpecFactory::CreateChecker();
    CheckButtonStatus(upgradeType);
}

void UpgradeSpecButtonController::CheckMoneyChanges() {
    const int coins = DataManager::GetCoins();
    if (lastMoney >= coins) return;
    lastMoney = coins;
    Init();
}

void UpgradeSpecButtonController::CheckButtonStatus(ButtonType type) {
    // A notification before this button's first initialisation finds nothing to refresh.
    if (!Upgrade || !view || !checker) return;
    checker->InjectValues(Upgrade, priceList, DataManager::GetCoins());
    hasEnoughMoney = checker->CanUpgrade();
    isSameUpgradeType = type == upgradeType;
    IsRVAvailable = KelmorTarvo::IsRewardedVideoAvailable();
    const int progress = Upgrade->GetUpgradeProgress();
    const int n = settings.rewardedVideoCount;
    isSameIndex = n > 0 && progress >= n && progress % n == 0;
    if (isSameUpgradeType && IsRVAvailable && (isSameIndex || !hasEnoughMoney)) {
        view->SetRVView(progress, isSameIndex);
        isRV = true;
    } else {
        isRV = false;
        view->SetButtonStatus(hasEnoughMoney, priceList.GetPriceAtIndex(progress), progress);
    }
}

void UpgradeSpecButtonController::OnClick() {
    if (!Upgrade) return;
    if (isRV) {
        isRV = false;
        const engine::Ref<UpgradeSpecButtonController> self(this);
        if (AdsController* ads = AdsController::Instance())
            ads->ShowRewarded(
                [self](bool success) {
                    if (UpgradeSpecButtonController* button = self.get()) button->VideoCallback(success);
                },
                RewardedPlacement);
        return;
    }
    // The button is interactable only when the price is affordable.
    DataManager::AddCoins(-priceList.GetPriceAtIndex(Upgrade->GetUpgradeProgress()));
    Upgraded();
    lastMoney = DataManager::GetCoins();
}

void UpgradeSpecButtonController::VideoCallback(bool success) {
    if (!success) return;
    isRV = false;
    Upgraded();
}

void UpgradeSpecButtonController::Upgraded() {
    if (popup) popup->SetActive(false);
    HidePanelTutorialMask();
    Upgrade->UpgradeSpec();
    UpgradeSpecEvents::CallUpgradePerformed(upgradeType);
}

void UpgradeSpecButtonController::HidePanelTutorialMask() {
    if (UpgradeUIHandler* panel = engine::Object::FindObjectOfType<UpgradeUIHandler>())
        if (panel->tutorialMask) panel->tutorialMask->SetActive(false);
}
