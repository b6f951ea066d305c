/*
 * Declares the tile's scene references, its small public surface and the state its callbacks
 * share. The public calls start a purchase or re-read the shop's state, while the private ones
 * turn the result into labels, badges and button locks. Subscriptions and the toast are kept per
 * instance.
 */
#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "shop/IAPShopManager.h"
#include "shop/SkipItsManager.h"

// One buyable tile of the shop, bound to a catalogue id: shows its quantity and price, keeps the
// deal tiles' countdowns and badges, buys on tap and plays the not-enough-gems toast.
class IAPShopItemWidget : public engine::Component {
public:
    // Seconds between countdown refreshes; the countdown text shows no seconds, so a shorter
    // interval would mostly rewrite the same text.
    static constexpr float COOLDOWN_REFRESH_RATE_IN_SECOND = 60.0f;

    // Must equal a catalogue id before Start runs, as the product is looked up once there.
    std::string productId;
    engine::Ref<engine::ui::TextLabel> priceText;
    engine::Ref<engine::ui::TextLabel> quantityText;
    engine::Ref<engine::ui::TextLabel> dealText;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> notification;
    engine::Ref<engine::GameObject> adIcon;
    engine::Ref<engine::ui::ShineEffect> shine;
    engine::Ref<engine::ui::RectTransform> cantBuyRectTransform;
    engine::Ref<engine::ui::CanvasGroup> cantBuyCanvasGroup;
    engine::Ref<engine::ui::TextLabel> cantBuyText;

    // Null until Start has run, and afterwards too if the id is unknown.
    const IAPShopManager::Product* Product() const { return product; }
    bool MustRefreshGemsDealCountdown() const {
        return mustRefreshCountdown && productId == IAPShopManager::DEAL_GEMS_ID;
    }

    void TryBuy();
    void SetDealState();
    void SetNoAdsState();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnPurchase(bool success);
    void RefreshCountdowns();
    void ShowClaimable();
    void ShowCoolingDown();
    void PlayCantBuyToast();
    void HideCantBuyToast();
    void SetInteractableAtEndOfFrame(bool value);
    engine::Routine InteractableAtEndOfFrame(bool value);
    void SetInteractable(bool value);
    bool IsDeal() const;

    // Points into the manager's catalogue and is not owned; rebuilding the catalogue destroys the
    // entry it refers to.
    IAPShopManager::Product* product = nullptr;
    // A deal tile cooling down: its countdown label refreshes every minute.
    bool mustRefreshCountdown = false;
    float dealCheckTimer = 0.0f;
    // Tells OnEnable whether Start has already bound the tile.
    bool started = false;
    // Kept so that HideCantBuyToast can hand the running toast to ShopToast::Hide.
    engine::PerInstance<engine::tween::Sequence> _toast;
    engine::PerInstance<engine::Subscription> _noAds;
    engine::PerInstance<engine::Subscription> _screenClosed;
    engine::PerInstance<SkipItsManager::AvailabilitySubscription> _availability;
};
