/*
 * Binds a tile to its catalogue product in Start and from then on derives its look from the shop's
 * state. TryBuy locks the button and hands the id to IAPShopManager, whose answer reaches
 * OnPurchase and decides how the button is unlocked. Deal tiles switch between a claimable and a
 * cooling-down look, and Update refreshes the countdown while mustRefreshCountdown is set.
 * Callbacks hold a Ref and check it, because the tile may be gone when they run.
 */
#include "shop/IAPShopItemWidget.h"

#include <cmath>
#include <cstdio>

#include "core/kit/KelmorTarvo.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "shop/IAPShopScreen.h"
#include "shop/ShopToast.h"
#include "ui/UIManager.h"

namespace {

// Shortest round-trip text of the price, "30" for 30.0, whatever the device's number format.
std::string InvariantPrice(float price) {
    char text[32];
    // Whole prices below 1e9 fit an int and print without decimals, as 30.0 gives "30"; the limit
    // keeps the cast in range. A price such as 2.5 takes the other branch and gives "2.5".
    if (std::floor(price) == price && std::fabs(price) < 1e9f)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(price));
    else
        std::snprintf(text, sizeof text, "%g", static_cast<double>(price));
    return text;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

std::string ClaimText() { return ShopToast::TranslationOr("CLAIM_EXCLAM_MARK", "CLAIM!"); }

}  // namespace

bool IAPShopItemWidget::IsDeal() const {
    return productId == IAPShopManager::DEAL_GEMS_ID || productId == IAPShopManager::DEAL_COINS_ID;
}

// An id missing from the catalogue leaves the tile disabled and without subscriptions, and product
// stays null.
void IAPShopItemWidget::Start() {
    started = true;
    IAPShopManager* shop = IAPShopManager::Instance();
    product = shop ? shop->GetProduct(productId) : nullptr;
    if (!product) {
        engine::Log::Warning("IAPShopItemWidget: no product \"" + productId + "\" in the shop catalogue");
        SetInteractable(false);
        return;
    }
    // The shop passes this transform as the origin when it adds the bought balance to the wallet.
    // If two tiles share an id, the one started last is the origin.
    product->Origin = engine::Ref<engine::Transform>(&transform());
    if (engine::ui::TextLabel* label = quantityText.get()) label->SetText(std::to_string(product->Quantity));
    if (engine::ui::TextLabel* label = priceText.get()) {
        if (product->BoughtWithCurrencyType == CurrencyType::IAP) {
            const auto price = KelmorTarvo::Kit().GetStore().GetLocalizedPrice(productId);
            label->SetText(price.value_or(""));
            // Without a price from the store the tile cannot show what it would charge, so it is
            // locked.
            if (!price || price->empty()) SetInteractable(false);
        } else {
            label->SetText(InvariantPrice(product->Price));
        }
    }
    SetNoAdsState();
    const engine::Ref<IAPShopItemWidget> self(this);
    _noAds.value = shop->NoAdsBought.Subscribe([self] {
        if (IAPShopItemWidget* w = self.get()) w->SetNoAdsState();
    });
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        _screenClosed.value = ui->OnScreenClosed.Subscribe([self](Trevant::UISystem::UIScreen*) {
            if (IAPShopItemWidget* w = self.get()) w->HideCantBuyToast();
        });
    SkipItsManager::SubscribeOnRewardedVideoOrSkipItsAvailable(_availability.value, [self](bool available) {
        IAPShopItemWidget* w = self.get();
        if (!w || !available || !w->dealText.get()) return;
        if (const IAPShopManager* s = IAPShopManager::Instance(); s && s->CanUseCoinsDeal())
            w->dealText->SetText(ClaimText());
    });
    SetDealState();
}

// An enable that comes before Start is skipped, since Start sets the deal state itself. Later ones
// catch up with whatever changed while the tile was disabled.
void IAPShopItemWidget::OnEnable() {
    if (started) SetDealState();
}

void IAPShopItemWidget::SetInteractable(bool value) {
    if (engine::ui::Button* b = button.get()) b->SetInteractable(value);
}

// The value lands at the end of the frame, so it overrides immediate SetInteractable calls made
// earlier in that frame. Without a UIManager to run the routine it is applied at once.
void IAPShopItemWidget::SetInteractableAtEndOfFrame(bool value) {
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        ui->StartRoutine(InteractableAtEndOfFrame(value));
    else
        SetInteractable(value);
}

engine::Routine IAPShopItemWidget::InteractableAtEndOfFrame(bool value) {
    const engine::Ref<IAPShopItemWidget> self(this);
    co_await engine::WaitForEndOfFrame{};
    if (IAPShopItemWidget* w = self.get()) w->SetInteractable(value);
}

// Reads the ads state afresh instead of taking it from the event, so Start, NoAdsBought and
// OnPurchase can all call it. Tiles with another id return at once.
void IAPShopItemWidget::SetNoAdsState() {
    if (productId != IAPShopManager::NO_ADS_ID) return;
    if (KelmorTarvo::Kit().GetAds().AreAdsOff()) {
        SetInteractable(false);
        if (static_cast<bool>(FeatureManager::Configuration().Bundles))
            gameObject().SetActive(false);
        else if (engine::ui::TextLabel* label = priceText.get())
            label->SetText(ShopToast::TranslationOr("PURCHASED", "PURCHASED"));
        // Hiding the tile or changing its label can alter the layout, so the shop's scroll area is
        // refreshed.
        if (auto* ui = Trevant::UISystem::UIManager::Instance())
            if (IAPShopScreen* screen = ui->GetScreen<IAPShopScreen>()) screen->RefreshScrollRect();
        return;
    }
    SetInteractable(true);
    if (engine::ui::TextLabel* label = priceText.get())
        label->SetText(KelmorTarvo::Kit().GetStore().GetLocalizedPrice(productId).value_or(""));
}

void IAPShopItemWidget::ShowClaimable() {
    SetInteractableAtEndOfFrame(true);
    if (engine::ui::TextLabel* label = dealText.get()) {
        // Clearing the flag stops Update from writing a countdown over the claim text.
        mustRefreshCountdown = false;
        label->SetText(ClaimText());
    }
    SetActive(notification, true);
    SetActive(adIcon, true);
    if (engine::ui::ShineEffect* s = shine.get()) s->Play();
}

void IAPShopItemWidget::ShowCoolingDown() {
    SetInteractableAtEndOfFrame(false);
    if (dealText.get()) {
        // The flag is set before the refresh because RefreshCountdowns clears it again if the deal
        // has just become usable; the reverse order would keep the countdown running.
        mustRefreshCountdown = true;
        RefreshCountdowns();
    }
    SetActive(notification, false);
    SetActive(adIcon, false);
    if (engine::ui::ShineEffect* s = shine.get()) s->Stop();
}

void IAPShopItemWidget::SetDealState() {
    const IAPShopManager* shop = IAPShopManager::Instance();
    if (!shop || !IsDeal()) return;
    if (productId == IAPShopManager::DEAL_GEMS_ID) {
        if (shop->CanUseGemsDeal()) ShowClaimable();
        else ShowCoolingDown();
        return;
    }
    // The coins deal can be unusable for two reasons, its cooldown or the lack of a video. The
    // video is tested first, so a tile with both shows a blank label instead of a countdown.
    if (shop->CanUseCoinsDeal()) {
        ShowClaimable();
    } else if (!SkipItsManager::IsRewardedVideoOrSkipItsAvailable()) {
        // Waiting for a video: only the label says so.
        if (engine::ui::TextLabel* label = dealText.get()) label->SetText("");
    } else {
        ShowCoolingDown();
    }
}

// Writes the remaining time, then replaces it with the claim text if the cooldown has meanwhile
// run out. This is how a tile left on screen turns claimable without being enabled again.
void IAPShopItemWidget::RefreshCountdowns() {
    const IAPShopManager* shop = IAPShopManager::Instance();
    engine::ui::TextLabel* label = dealText.get();
    const bool gems = productId == IAPShopManager::DEAL_GEMS_ID;
    if (!shop || !label || !IsDeal()) return;
    label->SetText(gems ? shop->GetCooldownHoursMinutesBeforeGemsDealRefresh()
                        : shop->GetCooldownHoursMinutesBeforeCoinsDealRefresh());
    if (gems ? shop->CanUseGemsDeal() : shop->CanUseCoinsDeal()) {
        mustRefreshCountdown = false;
        SetInteractable(true);
        label->SetText(ClaimText());
        SetActive(notification, true);
    } else if (!gems) {
        SetInteractable(false);
    }
}

void IAPShopItemWidget::Update() {
    if (!dealText.get() || !mustRefreshCountdown) return;
    // Time is counted only while a countdown is shown, and the label changes about once a minute,
    // which suits a text that shows hours and minutes.
    dealCheckTimer += engine::Time::deltaTime();
    if (dealCheckTimer < COOLDOWN_REFRESH_RATE_IN_SECOND) return;
    dealCheckTimer = 0.0f;
    RefreshCountdowns();
}

void IAPShopItemWidget::TryBuy() {
    // Locked before Buy, because Buy can answer within the call: a gem purchase finishes at once,
    // and locking afterwards would undo the unlock made in OnPurchase.
    SetInteractable(false);
    const engine::Ref<IAPShopItemWidget> self(this);
    auto onResult = [self](bool success) {
        if (IAPShopItemWidget* w = self.get()) w->OnPurchase(success);
    };
    if (IAPShopManager* shop = IAPShopManager::Instance())
        shop->Buy(productId, onResult);
    else
        onResult(false);
}

void IAPShopItemWidget::OnPurchase(bool success) {
    if (success) {
        SetDealState();
        SetNoAdsState();
        // Deal and no-ads tiles get their button state from the two calls above; the others can be
        // bought again, so they are unlocked here.
        if (productId != IAPShopManager::NO_ADS_ID && !IsDeal()) SetInteractableAtEndOfFrame(true);
        return;
    }
    // The toast unlocks the button when it finishes; failures that show no toast unlock it
    // directly below.
    if (cantBuyCanvasGroup.get() && cantBuyRectTransform.get() && product &&
        product->BoughtWithCurrencyType == CurrencyType::Gems) {
        PlayCantBuyToast();
        return;
    }
    SetInteractable(true);
}

// Dereferences the toast's group and rectangle unchecked, so the caller must have tested both, as
// OnPurchase does.
void IAPShopItemWidget::PlayCantBuyToast() {
    if (engine::ui::TextLabel* label = cantBuyText.get()) label->SetText(ShopToast::NotEnoughText(CurrencyType::Gems));
    const engine::Ref<IAPShopItemWidget> self(this);
    _toast.value = ShopToast::Play(*cantBuyCanvasGroup, *cantBuyRectTransform,
                                   engine::Vector2(cantBuyRectTransform->anchoredPosition().x, 0.0f), [self] {
                                       if (IAPShopItemWidget* w = self.get()) w->SetInteractable(true);
                                   });
}

void IAPShopItemWidget::HideCantBuyToast() {
    engine::ui::CanvasGroup* group = cantBuyCanvasGroup.get();
    // Runs whenever a screen closes, so a toast that is not showing must end here; otherwise
    // closing a screen would unlock a button locked for another reason.
    if (!group || !group->gameObject().activeSelf()) return;
    ShopToast::Hide(_toast.value, *group);
    SetInteractable(true);
}
