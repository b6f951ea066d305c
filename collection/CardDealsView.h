#pragma once

#include <vector>

#include "cards/CardData.h"
#include "core/currency/CurrencyType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::SkinShop {

class CardDealWidget;

// The shop's section of the three daily card deals, with the countdown to midnight and the toast
// for a missing currency amount.
class CardDealsView : public engine::Component {
public:
    std::vector<engine::Ref<CardDealWidget>> cardDealWidgets;
    engine::Ref<engine::ui::TextLabel> countdownText;
    engine::Ref<engine::ui::CanvasGroup> cantBuyToastCanvasGroup;
    engine::Ref<engine::ui::TextLabel> cantBuyToastText;
    engine::Ref<engine::ui::RectTransform> cantBuyToastRectTransform;

    // The section cannot show deals: the shop hides it.
    engine::Event<> MustDisableView;

    void Initialize(bool poolComplete);
    void OnCardDealsRefreshed(bool poolComplete);
    void OnCardUnlocked(const std::shared_ptr<Trevant::Features::Cards::CardData>& card);
    void InitializeWidgets();
    // Ignored while the toast shows.
    void SetCantBuyToastActive(const engine::ui::RectTransform& originButton, CurrencyType currency);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool Runs();
    void UpdateCountdown();

    bool _running = false;
    int _shownSeconds = -1;
    engine::PerInstance<engine::tween::Sequence> _toast;
    engine::PerInstance<engine::Subscription> _initialized;
    engine::PerInstance<engine::Subscription> _refreshed;
    engine::PerInstance<engine::Subscription> _unlocked;
};

}  // namespace Trevant::Features::SkinShop
