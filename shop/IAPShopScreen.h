#pragma once

#include <optional>
#include <vector>

#include "core/currency/CurrencyType.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WorldLocal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/views/UIScreen.h"

class IAPShopItemWidget;
namespace Trevant::Features::SkinShop {
class CardDealsView;
}  // namespace Trevant::Features::SkinShop

// The shop tab: one vertical scroll view of rows (card packs, deals, gems, skip-its, coins,
// bundles, the special offer), each buyable tile an IAPShopItemWidget. It keeps the tab's badge in
// step with the two deals, blocks input while a purchase runs and scrolls to a row on request.
class IAPShopScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr float dealContainerWithoutCardDealsHeight = 563.9f;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<IAPShopScreen>(); }

    // A row was focused on request since the screen last closed.
    bool focusOnCurrency = false;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> cardPacksContainer;
    engine::Ref<engine::ui::RectTransform> skipitsContainer;
    engine::Ref<engine::ui::RectTransform> skipitsBundleABContainer;
    engine::Ref<engine::ui::RectTransform> gemsContainer;
    engine::Ref<engine::ui::RectTransform> dealsContainer;
    engine::Ref<engine::ui::RectTransform> coinsContainer;
    engine::Ref<engine::ui::RectTransform> specialOfferContainer;
    engine::Ref<engine::ui::RectTransform> cardPacksRarityContainer;
    std::vector<engine::Ref<IAPShopItemWidget>> iAPShopItemWidget;
    engine::Ref<engine::GameObject> inputsBlocker;
    engine::Ref<Trevant::Features::SkinShop::CardDealsView> cardDealsView;

    // Raised each time the screen opens.
    static inline engine::WorldLocal<engine::Event<>> OnShopScreenOpen;

    // Jumps to the currency's row (skip-its, gems or coins); any other type scrolls nowhere. The
    // request holds over the default focus of the next frame.
    void Focus(CurrencyType currencyType);
    void FocusOnCardPacks();
    void FocusOnCardDeals();
    // Scrolls to `row` over half a second, in unscaled time.
    void FocusOnRow(engine::ui::RectTransform* row);
    void RefreshScrollRect();
    void InputsBlocker(bool state);

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void OnOpened() override;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void JumpTo(engine::ui::RectTransform* row);
    void SetShopNotification(bool active);
    void DisableCardDeals();
    engine::Routine DefaultFocusNextFrame();
    engine::Routine RebuildAtPreRender();

    engine::PerInstance<engine::Subscription> _gemsDeal;
    engine::PerInstance<engine::Subscription> _coinsDeal;
    engine::PerInstance<engine::Subscription> _busy;
    engine::PerInstance<engine::Subscription> _cardDealsDisabled;
};
