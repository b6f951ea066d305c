/*
 * Subscribes to the shop manager's events in Start and drops them in OnDestroy; in between, those
 * events drive the tab's badge and the input block. Which rows show depends on feature flags, some
 * read in Start and others on every Open. Open also starts a coroutine that applies a default
 * scroll one frame later, unless Focus has set focusOnCurrency, which Close clears again.
 */
#include "shop/IAPShopScreen.h"

#include "cards/CardManager.h"
#include "collection/CardDealsView.h"
#include "core/currency/CurrencyHUD.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiSystem.h"
#include "shop/IAPShopItemWidget.h"
#include "shop/IAPShopManager.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"
#include "shop/SpecialOfferManager.h"
#include "ui/helpers/ScrollRectExtensions.h"
#include "ui/navigation/NavigationBar.h"

using Trevant::UISystem::Navigation::NavigationBar;

namespace {

void SetActive(engine::ui::RectTransform* rect, bool active) {
    if (rect) rect->gameObject().SetActive(active);
}

bool SkinShopOn() { return static_cast<bool>(FeatureManager::Configuration().SkinShop); }
bool BundlesOn() { return static_cast<bool>(FeatureManager::Configuration().Bundles); }

}  // namespace

void IAPShopScreen::Start() {
    UIScreen::Start();
    if (IAPShopManager* shop = IAPShopManager::Instance()) {
        _gemsDeal.value = shop->GemsDealAvailabilityChanged.Subscribe([this](bool available) {
            // A false from the event is checked against the manager, so the badge stays lit while
            // the gems deal can still be used.
            SetShopNotification(available || (IAPShopManager::Instance() && IAPShopManager::Instance()->CanUseGemsDeal()));
        });
        _coinsDeal.value = shop->CoinsDealAvailabilityChanged.Subscribe([this](bool available) {
            SetShopNotification(available || (IAPShopManager::Instance() && IAPShopManager::Instance()->CanUseCoinsDeal()));
        });
        _busy.value = shop->OnShopBusyInTransaction.Subscribe([this](bool busy) { InputsBlocker(busy); });
        // The events report changes, so the badge's first state has to be read from the manager
        // here.
        SetShopNotification(shop->CanUseGemsDeal() || shop->CanUseCoinsDeal());
    }
    const bool skinShop = SkinShopOn();
    // Exactly one of the two card pack rows is active; FocusOnCardPacks picks its target by the
    // same flag.
    SetActive(cardPacksRarityContainer.get(), skinShop);
    SetActive(cardPacksContainer.get(), !skinShop);
    const auto* cards = Trevant::Features::Cards::CardManager::Instance();
    // Card deals need the skin shop, their own flag and at least three locked item cards: with two
    // left, 2 >= 3 fails and the view is hidden.
    const bool dealsOn = skinShop && static_cast<bool>(FeatureManager::Configuration().CardDeals) && cards &&
                         cards->LockedItemCardCount() >= 3;
    auto* deals = cardDealsView.get();
    if (!dealsOn || !deals) {
        DisableCardDeals();
        return;
    }
    deals->gameObject().SetActive(true);
    // The view can also ask to be hidden later, which takes the same path as being off from the
    // start.
    _cardDealsDisabled.value = deals->MustDisableView.Subscribe([this] { DisableCardDeals(); });
}

// The handlers capture this, so the subscriptions must end before the screen is gone.
void IAPShopScreen::OnDestroy() {
    _gemsDeal.value.Reset();
    _coinsDeal.value.Reset();
    _busy.value.Reset();
    _cardDealsDisabled.value.Reset();
}

// Hides the card deals and shrinks their row to the height its remaining content needs, keeping
// the width. Calling it twice changes nothing more.
void IAPShopScreen::DisableCardDeals() {
    if (auto* deals = cardDealsView.get()) deals->gameObject().SetActive(false);
    if (engine::ui::RectTransform* row = dealsContainer.get())
        row->SetSizeDelta(engine::Vector2(row->sizeDelta().x, dealContainerWithoutCardDealsHeight));
}

void IAPShopScreen::SetShopNotification(bool active) {
    if (NavigationBar* bar = NavigationBar::Instance()) bar->SetNotificationActive<IAPShopScreen>(active);
}

void IAPShopScreen::JumpTo(engine::ui::RectTransform* row) {
    engine::ui::ScrollRect* scroll = scrollRect.get();
    if (scroll && row) ScrollRectExtensions::FocusOnItem(*scroll, *row);
}

void IAPShopScreen::Focus(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::SkipIts:
            // Must follow the same flag as Open, which shows one of these two rows at most;
            // otherwise the scroll would aim at an inactive row.
            JumpTo(BundlesOn() ? skipitsBundleABContainer.get() : skipitsContainer.get());
            break;
        case CurrencyType::Gems: JumpTo(gemsContainer.get()); break;
        case CurrencyType::Coins: JumpTo(coinsContainer.get()); break;
        default: break;
    }
    // Set for the other currency types too, so such a request leaves the scroll position alone and
    // still suppresses the default focus.
    focusOnCurrency = true;
}

void IAPShopScreen::FocusOnCardPacks() {
    JumpTo(SkinShopOn() ? cardPacksRarityContainer.get() : cardPacksContainer.get());
}

void IAPShopScreen::FocusOnCardDeals() { JumpTo(dealsContainer.get()); }

void IAPShopScreen::FocusOnRow(engine::ui::RectTransform* row) {
    engine::ui::ScrollRect* scroll = scrollRect.get();
    if (scroll && row) ScrollRectExtensions::FocusOnItem(*scroll, *row, 0.5f, {}, engine::tween::Ease::Linear);
}

// Rebuilds the layout within the call instead of waiting for the next pass, so sizes read straight
// afterwards are current.
void IAPShopScreen::RefreshScrollRect() {
    engine::ui::ScrollRect* scroll = scrollRect.get();
    if (!scroll || !scroll->content()) return;
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*scroll->content());
}

// A true state turns the blocker on and makes the navigation bar and currency display
// unresponsive; false reverses all three, so each block needs a later release.
void IAPShopScreen::InputsBlocker(bool state) {
    if (engine::GameObject* blocker = inputsBlocker.get()) blocker->SetActive(state);
    if (NavigationBar* bar = NavigationBar::Instance()) bar->SetInteractable(!state);
    if (auto* hud = Trevant::Features::ShopCurrency::CurrencyHUD::Instance()) hud->SetInteractable(!state);
}

void IAPShopScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    const bool unlocked = SkipItsManager::IsSkipItsEnabled();
    const bool bundles = BundlesOn();
    SetActive(skipitsBundleABContainer.get(), bundles && unlocked);
    SetActive(skipitsContainer.get(), !bundles && unlocked);
    for (const auto& widget : iAPShopItemWidget)
        if (IAPShopItemWidget* w = widget.get()) w->SetNoAdsState();
    // The routine is started on the UI manager, not on this screen, so it may outlive the screen
    // and has to guard against that itself.
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->StartRoutine(DefaultFocusNextFrame());
    OnShopScreenOpen->Raise();
}

engine::Routine IAPShopScreen::DefaultFocusNextFrame() {
    // Held as a reference because the screen may be destroyed during the wait; members are reached
    // through it afterwards, not through this.
    const engine::Ref<IAPShopScreen> self(this);
    co_await engine::NextFrame{};
    IAPShopScreen* screen = self.get();
    // Testing the flag after the wait lets a Focus made before Open, or right after it in the same
    // frame, win over the default.
    if (!screen || screen->focusOnCurrency) co_return;
    if (SpecialOfferManager::IsAvailable()) {
        screen->JumpTo(screen->specialOfferContainer.get());
    } else if (SkinShopOn()) {
        // A vertical position of 1 is the top of the content.
        if (engine::ui::ScrollRect* scroll = screen->scrollRect.get()) scroll->SetNormalizedPosition(engine::Vector2(0.0f, 1.0f));
    } else {
        screen->JumpTo(screen->cardPacksContainer.get());
    }
}

void IAPShopScreen::OnOpened() {
    UIScreen::OnOpened();
    for (const auto& widget : iAPShopItemWidget)
        if (IAPShopItemWidget* w = widget.get()) w->SetDealState();
    // Once the tab has been opened, the coins deal alone decides the badge here; a gems deal that
    // is ready does not light it.
    if (IAPShopManager* shop = IAPShopManager::Instance()) SetShopNotification(shop->CanUseCoinsDeal());
    // Releases input whatever the last busy signal left behind.
    InputsBlocker(false);
    if (engine::ui::ScrollRect* scroll = scrollRect.get())
        if (engine::ui::RectTransform* content = scroll->content()) engine::ui::UiSystem::Get().MarkLayoutRootDirty(*content);
}

void IAPShopScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    if (IAPShopManager* shop = IAPShopManager::Instance()) SetShopNotification(shop->CanUseCoinsDeal());
    // Without this reset the next opening would skip its default focus.
    focusOnCurrency = false;
}
