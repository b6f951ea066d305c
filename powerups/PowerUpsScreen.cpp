/*
 * Gathers the power-up rows under the screen when it starts, then recomputes the navigation bar's
 * dot or unlocked state as upgrade, coin and level events arrive. Start fills the row list that
 * the dot, focus and badge methods walk, so they depend on it having run. Callbacks and the focus
 * routine hold the screen through a Ref and test it before use, because it may be gone by then.
 * OnDestroy drops the subscriptions together.
 */
#include "powerups/PowerUpsScreen.h"

#include "core/EventBus.h"
#include "core/currency/CurrencyManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "powerups/PowerUpWidget.h"
#include "powerups/PowerUpsManager.h"
#include "racers/camera/CameraController.h"
#include "shop/RVUpgradeIndicatorHelper.h"
#include "ui/UIManager.h"
#include "ui/helpers/ScrollRectExtensions.h"
#include "ui/navigation/NavigationBar.h"

using Trevant::UISystem::Navigation::NavigationBar;

namespace {

// Hosted on the UI manager, so it runs even though the screen is not active yet.
engine::Routine FocusAfterAFrame(engine::Ref<PowerUpsScreen> screen) {
    co_await engine::NextFrame{};
    // Resolved after the wait, not before it, since the screen can be destroyed during that frame.
    PowerUpsScreen* live = screen.get();
    if (!live || !live->scrollView) co_return;
    const PowerUpWidget* widget = live->GetFirstUpgradablePowerUpWidget();
    if (!widget) co_return;
    if (const auto* item = widget->GetComponent<engine::ui::RectTransform>())
        ScrollRectExtensions::FocusOnItem(*live->scrollView, *item);
}

}  // namespace

void PowerUpsScreen::Start() {
    UIScreen::Start();
    enabledPowerUpWidgets.clear();
    const engine::Ref<PowerUpsScreen> self(this);
    for (PowerUpWidget* widget : GetComponentsInChildren<PowerUpWidget>(true)) {
        enabledPowerUpWidgets.emplace_back(widget);
        // Both events lead to the same full recompute, so each row adds two subscriptions: 5 rows
        // add 10.
        for (engine::Event<>* event : {&widget->UpgradeCanBeBought, &widget->UpgradeBought})
            _subscriptions.value.push_back(event->Subscribe([self] {
                if (PowerUpsScreen* live = self.get()) live->UpdateNotification();
            }));
    }
    // The subscriptions report later changes only, so the starting dot and unlocked state have to
    // be set here.
    UpdateNotification();
    UpdateUnlockedState();
    _subscriptions.value.push_back(EventBus::OnLevelNumberChanged->Subscribe([self](int level) {
        if (PowerUpsScreen* live = self.get()) live->OnGameCompleted(level);
    }));
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        _subscriptions.value.push_back(wallet->CurrencyBalanceChanged.Subscribe(
            [self](CurrencyType type, int amount, engine::Transform* origin) {
                if (PowerUpsScreen* live = self.get()) live->OnCurrencyBalanceChanged(type, amount, origin);
            }));
}

void PowerUpsScreen::OnDestroy() { _subscriptions.value.clear(); }

void PowerUpsScreen::OnOpened() {
    UIScreen::OnOpened();
    if (CameraController* camera = CameraController::Instance()) camera->SetCameraActive(true);
}

// The video indicator is asked only when no live row is affordable; with an empty list it alone
// decides.
bool PowerUpsScreen::CanUpgradeAnyPowerup() const {
    for (const engine::Ref<PowerUpWidget>& widget : enabledPowerUpWidgets)
        if (const PowerUpWidget* live = widget.get(); live && live->HasEnoughCoinsToBuyNextUpgrade()) return true;
    return RVUpgradeIndicatorHelper::IsAvailable();
}

void PowerUpsScreen::UpdateNotification() {
    NavigationBar* bar = NavigationBar::Instance();
    if (!bar) return;
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    // A missing manager counts as not maxed out. When everything is maxed out the dot stays off,
    // even if the video indicator makes CanUpgradeAnyPowerup true.
    const bool allV2MaxedOut = manager && manager->AreAllPowerUpsV2MaxedOut();
    bar->SetNotificationActive<PowerUpsScreen>(CanUpgradeAnyPowerup() && !allV2MaxedOut);
}

// Both gates are static, so this works without a PowerUpsManager instance.
void PowerUpsScreen::UpdateUnlockedState() {
    if (NavigationBar* bar = NavigationBar::Instance())
        bar->SetUnlockedState<PowerUpsScreen>(PowerUpsManager::IsAvailable() && PowerUpsManager::IsActive());
}

void PowerUpsScreen::OnCurrencyBalanceChanged(CurrencyType type, int, engine::Transform*) {
    if (type == CurrencyType::Coins) UpdateNotification();
}

void PowerUpsScreen::OnGameCompleted(int) { UpdateUnlockedState(); }

// An affordable row wins over an earlier unaffordable one: if only the third row has the coins,
// the third is returned even with the indicator on. Callers must handle null, which means no row
// qualified.
PowerUpWidget* PowerUpsScreen::GetFirstUpgradablePowerUpWidget() const {
    for (const engine::Ref<PowerUpWidget>& widget : enabledPowerUpWidgets)
        if (PowerUpWidget* live = widget.get(); live && live->HasEnoughCoinsToBuyNextUpgrade()) return live;
    if (RVUpgradeIndicatorHelper::IsAvailable())
        for (const engine::Ref<PowerUpWidget>& widget : enabledPowerUpWidgets)
            if (PowerUpWidget* live = widget.get()) return live;
    return nullptr;
}

void PowerUpsScreen::Focus() {
    if (Trevant::UISystem::UIManager* ui = Trevant::UISystem::UIManager::Instance())
        ui->StartRoutine(FocusAfterAFrame(engine::Ref<PowerUpsScreen>(this)));
}

bool PowerUpsScreen::IsWidgetS12PowerUp(const PowerUpWidget& widget) {
    const PowerUpType type = widget.powerUpType;
    return type == PowerUpType::Ghost || type == PowerUpType::Magnet || type == PowerUpType::Wave;
}

// Rows of other kinds keep their badge as it was, whichever value is passed.
void PowerUpsScreen::SetS12PowerUpsNewBadgeActive(bool value) {
    for (const engine::Ref<PowerUpWidget>& widget : enabledPowerUpWidgets)
        if (PowerUpWidget* live = widget.get(); live && IsWidgetS12PowerUp(*live)) live->SetNewBadgeActive(value);
}
