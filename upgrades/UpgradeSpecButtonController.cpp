/*
 * Keeps one upgrade button in step with the coin balance and its upgrade's progress, and carries
 * out its click. A rise of the balance leads from CheckMoneyChanges through Init to
 * CheckButtonStatus, which picks the paid or the free view and records the choice in isRV. OnClick
 * follows that flag, taking coins or showing a video, and both ways meet in Upgraded, whose event
 * makes the listening buttons refresh.
 */
#include "upgrades/UpgradeSpecButtonController.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/utils/DataFile.h"
#include "shop/AdsController.h"
#include "upgrades/UpgradeSpecEvents.h"
#include "upgrades/UpgradeSpecFactory.h"
#include "upgrades/UpgradeUIHandler.h"

namespace {

void Show(const engine::Ref<engine::ui::Image>& image, bool show) {
    if (image) image->gameObject().SetActive(show);
}

}  // namespace

const UpgradeSpecPricesList& UpgradeSpecButtonController::DesignerData::PricesOf(ButtonType type) const {
    switch (type) {
        case ButtonType::Damage: return damagePrices;
        case ButtonType::PassiveIncome: return passiveIncomePrices;
        case ButtonType::Glide: return glidePrices;
    }
    // Reached only by a number outside the enum; the function must still return some list.
    return glidePrices;
}

UpgradeSpecButtonController::DesignerData UpgradeSpecButtonController::DesignerData::Load() {
    return Trevant::Common::Utils::LoadDataFile<DesignerData>("UpgradeSpecButtons", DataFile);
}

void UpgradeSpecButtonController::OnEnable() {
    UpgradeSpecEvents::OnUpgradePerformed->Add(this, &UpgradeSpecButtonController::CheckButtonStatus);
}

void UpgradeSpecButtonController::OnDisable() {
    UpgradeSpecEvents::OnUpgradePerformed->Remove(this, &UpgradeSpecButtonController::CheckButtonStatus);
}

void UpgradeSpecButtonController::Init() {
    Upgrade = UpgradeSpecFactory::CreateUpgradeSpec(upgradeType);
    CheckButtonStatus(upgradeType);
}

void UpgradeSpecButtonController::CheckMoneyChanges() {
    const int coins = DataManager::GetCoins();
    // With lastMoney at its initial 0, the button first sets itself up once the player owns at
    // least one coin.
    if (lastMoney >= coins) return;
    lastMoney = coins;
    Init();
}

void UpgradeSpecButtonController::CheckButtonStatus(ButtonType type) {
    // A notification before this button's first initialisation finds nothing to refresh.
    if (!Upgrade) return;
    const int progress = Upgrade->GetUpgradeProgress();
    const int price = priceList.GetPriceAtIndex(progress);
    const bool hasEnoughMoney = DataManager::GetCoins() >= price;
    const int n = settings.rewardedVideoCount;
    // Progress 0 is divisible by any n, so the test progress >= n keeps it out: with n = 5 the
    // video steps are 5, 10, 15, shown as levels 6, 11, 16.
    const bool isSameIndex = n > 0 && progress >= n && progress % n == 0;
    if (type == upgradeType && KelmorTarvo::IsRewardedVideoAvailable() && (isSameIndex || !hasEnoughMoney)) {
        SetRVView(progress, isSameIndex);
        isRV = true;
    } else {
        isRV = false;
        SetButtonStatus(hasEnoughMoney, price, progress);
    }
}

void UpgradeSpecButtonController::SetButtonStatus(bool isEnabled, int coinAmount, int selfLevel) {
    if (btn) btn->SetInteractable(isEnabled);
    if (coinText) coinText->SetText(std::to_string(coinAmount));
    SetLevel(selfLevel);
    Show(coinImage, true);
    Show(videoImage_IsSameIndex, false);
    Show(videoImage_NotEnoughMoney, false);
}

void UpgradeSpecButtonController::SetRVView(int selfLevel, bool isSameIndex) {
    if (btn) btn->SetInteractable(true);
    if (coinText) coinText->SetText("FREE");
    SetLevel(selfLevel);
    Show(coinImage, false);
    Show(videoImage_IsSameIndex, isSameIndex);
    Show(videoImage_NotEnoughMoney, !isSameIndex);
}

void UpgradeSpecButtonController::SetLevel(int selfLevel) {
    // Progress counts from 0 and the label from 1.
    if (lvlText) lvlText->SetText("LVL " + std::to_string(selfLevel + 1));
}

void UpgradeSpecButtonController::OnClick() {
    if (!Upgrade) return;
    if (isRV) {
        isRV = false;
        // The result arrives through a callback, so the button is held by a Ref and tested there
        // instead of being reached through this.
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
    // Brings the mark down with the spending: after paying 60 of 100 coins it is 40, so a gain to
    // 50 refreshes the button, which a mark left at 100 would miss.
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
    // Must come before the event, because CheckButtonStatus answers it by reading the progress
    // again for the next price.
    Upgrade->UpgradeSpec();
    UpgradeSpecEvents::CallUpgradePerformed(upgradeType);
}

void UpgradeSpecButtonController::HidePanelTutorialMask() {
    if (UpgradeUIHandler* panel = engine::Object::FindObjectOfType<UpgradeUIHandler>())
        if (panel->tutorialMask) panel->tutorialMask->SetActive(false);
}
