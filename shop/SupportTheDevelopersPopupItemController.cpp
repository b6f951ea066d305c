/*
 * Handles one purchasable item of the support popup, from the price label to the payout. TryBuy
 * passes the product to the shop, OnBuyResult records a success and starts the routine, and the
 * routine pays out the goods with pauses before closing the popup through the manager.
 */
#include "shop/SupportTheDevelopersPopupItemController.h"

#include "core/currency/CurrencyHUD.h"
#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/Log.h"
#include "shop/IAPShopManager.h"
#include "shop/SupportTheDevelopersManager.h"

namespace {

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool value) {
    if (engine::ui::Button* b = button.get()) b->SetInteractable(value);
}

engine::Transform* TransformOf(const engine::Ref<engine::ui::RectTransform>& rect) {
    engine::ui::RectTransform* r = rect.get();
    return r ? &r->transform() : nullptr;
}

}  // namespace

void SupportTheDevelopersPopupItemController::Start() {
    // If the store has no localized price for the product, the label is emptied.
    if (engine::ui::TextLabel* label = priceText.get())
        label->SetText(KelmorTarvo::Kit().GetStore().GetLocalizedPrice(productID).value_or(""));
}

void SupportTheDevelopersPopupItemController::TryBuy() {
    // Disabled before the request so that a second tap cannot start another purchase; a failed
    // result enables it again.
    SetInteractable(button, false);
    IAPShopManager* shop = IAPShopManager::Instance();
    if (!shop) {
        OnBuyResult(false);
        return;
    }
    engine::Ref<SupportTheDevelopersPopupItemController> self(this);
    shop->Buy(productID, [self](bool success) {
        if (auto* item = self.get()) item->OnBuyResult(success);
    });
}

void SupportTheDevelopersPopupItemController::OnBuyResult(bool wasSuccessful) {
    if (!wasSuccessful) {
        SetInteractable(button, true);
        return;
    }
    // Stored before the routine starts, so the purchase is remembered even if the animation never
    // finishes.
    if (auto* manager = SupportTheDevelopersManager::Instance()) manager->ToggleShownState(true);
    if (PurchaseAnimationRoutineC) StopRoutine(PurchaseAnimationRoutineC);
    PurchaseAnimationRoutineC = StartRoutine(PurchaseAnimationRoutine());
}

engine::Routine SupportTheDevelopersPopupItemController::PurchaseAnimationRoutine() {
    if (coinAmount == 0 && gemAmount == 0 && skipitAmount == 0) {
        engine::Log::Error("There are no rewards set! Please update the values and references in the editor");
        co_return;
    }
    KelmorTarvo::Kit().GetAds().SwitchAdsOff();
    using Trevant::Features::ShopCurrency::CurrencyHUD;
    if (auto* hud = CurrencyHUD::Instance()) hud->Show(CurrencyHUD::Layout::MainMenu, true, false);
    co_await engine::WaitForSeconds(FirstGrantDelay);
    const struct {
        int amount;
        CurrencyType type;
        const engine::Ref<engine::ui::RectTransform>* origin;
    } grants[] = {{coinAmount, CurrencyType::Coins, &coinIconPosition},
                  {gemAmount, CurrencyType::Gems, &gemIconPosition},
                  {skipitAmount, CurrencyType::SkipIts, &skipItIconPosition}};
    // An amount of zero or less skips its pause too. With 100 coins, no gems and 5 skip-its, coins
    // arrive at 0.35 s, skip-its at 0.85 s, and the popup closes at 1.35 s.
    for (const auto& grant : grants) {
        if (grant.amount <= 0) continue;
        if (CurrencyManager* wallet = CurrencyManager::Instance())
            wallet->AddBalance(grant.type, grant.amount, Tracking::TransactionPlacement::Null, TransformOf(*grant.origin));
        co_await engine::WaitForSeconds(GrantInterval);
    }
    SetInteractable(button, true);
    if (auto* manager = SupportTheDevelopersManager::Instance()) manager->ClosePopup();
}
