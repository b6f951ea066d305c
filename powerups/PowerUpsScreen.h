#pragma once

#include <vector>

#include "core/currency/CurrencyType.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/ScrollRect.h"
#include "ui/views/UIScreen.h"

class PowerUpWidget;
namespace engine {
class Transform;
}  // namespace engine

// The first power-up tab: a scrolling list of PowerUpWidget rows. It keeps the navigation bar's
// power-up tab unlocked and its dot showing while some row can be upgraded.
class PowerUpsScreen : public Trevant::UISystem::UIScreen {
public:
    std::vector<engine::Ref<PowerUpWidget>> enabledPowerUpWidgets;
    engine::Ref<engine::ui::ScrollRect> scrollView;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<PowerUpsScreen>(); }
    void OnOpened() override;

    // Some row has the coins for its next level, or the video upgrade indicator is on.
    bool CanUpgradeAnyPowerup() const;
    void UpdateNotification();
    // The first row with the coins for its next level; with the video indicator on, the first row.
    PowerUpWidget* GetFirstUpgradablePowerUpWidget() const;
    // Scrolls to GetFirstUpgradablePowerUpWidget one frame later.
    void Focus();
    static bool IsWidgetS12PowerUp(const PowerUpWidget& widget);
    void SetS12PowerUpsNewBadgeActive(bool value);

    void OnCurrencyBalanceChanged(CurrencyType type, int amount, engine::Transform* origin);
    void OnGameCompleted(int level);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateUnlockedState();
    engine::Routine FocusRoutine();

    engine::PerInstance<std::vector<engine::Subscription>> _subscriptions;
};
