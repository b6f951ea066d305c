#pragma once

#include "core/currency/CurrencyType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::ShopCurrency {

// One balance of the currency bar: an icon, the number shown and an add button to the shop. It
// follows the wallet and counts up to a new, higher balance; a lower one shows at once.
class CurrencyHUDWidget : public engine::Component {
public:
    // The wait before counting up to a gain that flies in from an origin.
    static constexpr float FlyInDelay = 1.15f;
    static constexpr float CountUpDuration = 1.0f;

    ::CurrencyType currencyType = ::CurrencyType::Coins;
    engine::Ref<engine::ui::Image> currencyImage;
    engine::Ref<engine::ui::TextLabel> quantityText;
    engine::Ref<engine::GameObject> addButtonObject;

    ::CurrencyType CurrencyType() const { return currencyType; }
    // The fly-to target of earned currency; null without an icon.
    engine::Transform* IconTransform() const;
    engine::ui::Button* AddButton() const { return addButton.get(); }
    void SetAddButtonObjectActive(bool value);
    // Opens the shop tab and asks the shop to bring this currency into view.
    void OnAddButtonClicked();

    int CurrentBalance() const { return currentBalance; }
    bool IsCountingUp() const { return countUp.IsRunning(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCurrencyBalanceChanged(::CurrencyType type, int change, engine::Transform* origin);
    void ShowBalance();
    engine::Routine CountUp(int target, float delay);

    engine::Ref<engine::ui::Button> addButton;
    int currentBalance = 0;
    engine::RoutineHandle countUp;
    int increaseQuantityTargetBalance = 0;
    bool subscribed = false;
};

}  // namespace Trevant::Features::ShopCurrency
