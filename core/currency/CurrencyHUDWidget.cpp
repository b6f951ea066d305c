/*
 * Shows one currency's balance and animates its increases. Start reads the wallet and subscribes
 * to balance changes; the handler rereads the wallet and either sets the text at once or starts
 * the CountUp routine. currentBalance is the number on display, which trails the wallet while a
 * count runs, and increaseQuantityTargetBalance is where that count will end. At most one count is
 * kept going, tracked by countUp.
 */
#include "core/currency/CurrencyHUDWidget.h"

#include <algorithm>
#include <string>

#include "core/currency/CurrencyManager.h"
#include "platform/runtime/Time.h"
#include "platform/system/Mathf.h"
#include "shop/IAPShopScreen.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::ShopCurrency {

engine::Transform* CurrencyHUDWidget::IconTransform() const {
    return currencyImage ? &currencyImage->transform() : nullptr;
}

void CurrencyHUDWidget::SetAddButtonObjectActive(bool value) {
    if (addButtonObject) addButtonObject->SetActive(value);
}

void CurrencyHUDWidget::OnAddButtonClicked() {
    // The tab is opened before the shop is asked to focus on this widget's currency.
    if (auto* bar = UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<IAPShopScreen>();
    if (auto* ui = UISystem::UIManager::Instance()) {
        if (IAPShopScreen* shop = ui->GetScreen<IAPShopScreen>()) shop->Focus(currencyType);
    }
}

void CurrencyHUDWidget::Start() {
    if (addButtonObject) addButton = addButtonObject->GetComponent<engine::ui::Button>();
    CurrencyManager* wallet = CurrencyManager::Instance();
    currentBalance = wallet ? wallet->GetBalance(currencyType) : 0;
    ShowBalance();
    if (wallet) {
        wallet->CurrencyBalanceChanged.Add(this, &CurrencyHUDWidget::OnCurrencyBalanceChanged);
        subscribed = true;
    }
}

void CurrencyHUDWidget::OnDestroy() {
    if (!subscribed) return;
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->CurrencyBalanceChanged.Remove(this, &CurrencyHUDWidget::OnCurrencyBalanceChanged);
}

void CurrencyHUDWidget::ShowBalance() {
    if (quantityText) quantityText->SetText(std::to_string(currentBalance));
}

void CurrencyHUDWidget::OnCurrencyBalanceChanged(::CurrencyType type, int, engine::Transform* origin) {
    if (type != currencyType) return;
    // A running count is cut short at its target, so the new change is compared with the full
    // earlier balance. If 100 to 150 is on screen as 120 when 140 arrives, the text jumps to 150
    // and the change is seen as a decrease.
    if (countUp.IsRunning()) {
        StopRoutine(countUp);
        countUp = {};
        currentBalance = increaseQuantityTargetBalance;
        ShowBalance();
    }
    const CurrencyManager* wallet = CurrencyManager::Instance();
    const int balance = wallet ? wallet->GetBalance(currencyType) : currentBalance;
    // Decreases show at once, and so do changes on an inactive object, where no routine is
    // started.
    if (balance < currentBalance || !gameObject().activeInHierarchy()) {
        currentBalance = balance;
        ShowBalance();
        return;
    }
    countUp = StartRoutine(CountUp(balance, origin ? FlyInDelay : 0.0f));
}

engine::Routine CurrencyHUDWidget::CountUp(int target, float delay) {
    // Stored ahead of the delay, so a change that arrives during the wait can already snap to it.
    increaseQuantityTargetBalance = target;
    float elapsed = 0.0f;
    // Real time: the count runs while the game's time scale is 0.
    if (delay > 0.0f) co_await engine::WaitForSecondsRealtime(delay);
    while (elapsed < CountUpDuration) {
        const float t = std::clamp(elapsed / CountUpDuration, 0.0f, 1.0f);
        // Each step starts from the number already shown, not from the first one, so the count
        // closes in faster than linearly: towards 100, a shown 50 at t = 0.6 becomes 50 + 50 * 0.6
        // = 80.
        currentBalance = engine::system::Mathf::RoundToInt(static_cast<float>(currentBalance) +
                                                   static_cast<float>(target - currentBalance) * t);
        elapsed += engine::Time::unscaledDeltaTime();
        ShowBalance();
        co_await engine::NextFrame{};
    }
    // The loop can end before t reaches 1, so the exact target is set here.
    currentBalance = target;
    ShowBalance();
    countUp = {};
}

}  // namespace Trevant::Features::ShopCurrency
