/*
 * Decides when the special offer's shop panel shows, fills it with prices and carries its purchase
 * through. Start ties the shop's purchase events and the prompt's countdown events to one
 * visibility check, and leaves pricing until the shop reports that it is initialized. TryBuy
 * passes the result to OnBuyResult, which starts the view's buy sequence on success. Quantities
 * and discount come from the feature configuration, and several helpers simply forward to
 * BundlesManager.
 */
#include "shop/SpecialOfferManager.h"

#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "shop/BundlesManager.h"
#include "shop/IAPShopManager.h"
#include "shop/SpecialOfferPromptManager.h"
#include "shop/SpecialOfferView.h"

// The prompt manager reads the record through here as well, so panel and prompt work from the same
// numbers.
const SpecialOffer& SpecialOfferManager::Record() { return FeatureManager::Configuration().SpecialOffer.Config(); }
int SpecialOfferManager::discountPercent() const { return Record().DiscountPercent; }
int SpecialOfferManager::coinsQuantity() const { return Record().CoinsQuantity; }
int SpecialOfferManager::gemsQuanity() const { return Record().GemsQuantity; }
std::string SpecialOfferManager::cardPackID() const { return Record().CardPackID; }
int SpecialOfferManager::cardsQuantity() const { return Record().CardsQuantity; }

bool SpecialOfferManager::IsEnabled() {
    const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
    // A missing flow controller counts as locked.
    return flow && flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::SpecialOffer);
}

// Leaves the prompt's time window out, so it can be true while CheckSpecialOfferVisibility keeps
// the panel hidden.
bool SpecialOfferManager::IsAvailable() { return IsEnabled() && !KelmorTarvo::Kit().GetAds().AreAdsOff(); }

void SpecialOfferManager::Start() {
    SingletonMB::Start();
    // Returns before any subscription is made, so no purchase or countdown event brings the panel
    // back.
    if (!IsEnabled() || BundlesManager::IsEnabled()) {
        if (engine::GameObject* container = specialOffersContainer.get()) container->SetActive(false);
        return;
    }
    IAPShopManager* shop = IAPShopManager::Instance();
    iAPShopManager = shop;
    engine::Ref<SpecialOfferManager> self(this);
    // Shared by the four subscriptions below. It holds the manager weakly, so an event that
    // outlives it does nothing.
    const auto recheck = [self] {
        if (SpecialOfferManager* manager = self.get()) manager->CheckSpecialOfferVisibility();
    };
    if (shop) {
        _specialOfferBought.value = shop->SpecialOfferBought.Subscribe(recheck);
        _noAdsBought.value = shop->NoAdsBought.Subscribe(recheck);
    }
    // Needed even without a shop, because the prompt's window opens and closes on its own and the
    // panel has to follow it.
    _countdownStarted.value = SpecialOfferPromptManager::OnCountdownStarted->Subscribe(recheck);
    _countdownEnded.value = SpecialOfferPromptManager::OnCountDownEnded->Subscribe(recheck);
    CheckSpecialOfferVisibility();
    // The check above has already hidden the panel when ads are off, so prices are fetched only
    // while the offer can still be shown.
    if (KelmorTarvo::Kit().GetAds().AreAdsOff() || !shop) return;
    _initialized.value = shop->WhenInitialized([self] {
        if (SpecialOfferManager* manager = self.get()) manager->Initialize();
    });
}

void SpecialOfferManager::OnDestroy() {
    _initialized.value.Reset();
    _specialOfferBought.value.Reset();
    _noAdsBought.value.Reset();
    _countdownStarted.value.Reset();
    _countdownEnded.value.Reset();
}

void SpecialOfferManager::CheckSpecialOfferVisibility() {
    engine::GameObject* container = specialOffersContainer.get();
    if (!container) return;
    // An offer without a prompt passes with no window at all. One with a prompt shows only while
    // the countdown runs, which is why both countdown events lead here.
    const bool show = IsEnabled() && !KelmorTarvo::Kit().GetAds().AreAdsOff() &&
                      (!Record().PromptEnabled || SpecialOfferPromptManager::IsCountdownInProgress());
    container->SetActive(show);
}

void SpecialOfferManager::Initialize() {
    // Pricing runs once per initialization, so the subscription is dropped as soon as it has
    // fired.
    _initialized.value.Reset();
    if (SpecialOfferView* view = specialOfferView.get()) SetupView(*view, price, originalPrice);
}

void SpecialOfferManager::SetupView(SpecialOfferView& view, float& price, float& originalPrice) {
    const SpecialOffer& record = Record();
    const engine::kit::Store& store = KelmorTarvo::Kit().GetStore();
    // Without price info `price` keeps the value the caller passed in, 9.99 by default for this
    // manager, and the original price is worked out from that.
    if (const auto info = store.GetPriceInfo(IAPShopManager::SPECIAL_OFFER_ID)) price = static_cast<float>(info->price);
    const std::string text = store.GetLocalizedPrice(IAPShopManager::SPECIAL_OFFER_ID).value_or("");
    // Works back from the discounted price: 9.99 at 50 percent off gives 9.99 / 0.5 = 19.98. The
    // percentage must stay below 100 for this to hold.
    originalPrice = price / (1.0f - static_cast<float>(record.DiscountPercent) / 100.0f);
    // The store's own text serves as the pattern for the original price, so both are shown in the
    // same currency. It is empty when the store has no localized price.
    view.Setup(text, ExtractCurrency(text, originalPrice), std::to_string(record.DiscountPercent) + "%",
               record.CoinsQuantity, record.GemsQuantity, record.CardPackID, record.CardsQuantity);
}

std::string SpecialOfferManager::ExtractCurrency(const std::string& inputPrice, float outputPrice) {
    return BundlesManager::ExtractCurrency(inputPrice, outputPrice);
}

std::string SpecialOfferManager::Reverse(const std::string& s) { return BundlesManager::Reverse(s); }

void SpecialOfferManager::TryBuy() {
    IAPShopManager* shop = IAPShopManager::Instance();
    if (!shop) return;
    engine::Ref<SpecialOfferManager> self(this);
    // The store may answer after this panel is gone, so the callback holds it weakly.
    shop->Buy(IAPShopManager::SPECIAL_OFFER_ID, [self](bool success) {
        if (SpecialOfferManager* manager = self.get()) manager->OnBuyResult(success);
    });
}

void SpecialOfferManager::OnBuyResult(bool wasSuccessful) {
    if (IAPShopManager* shop = IAPShopManager::Instance()) shop->OnShopBusyInTransaction.Raise(wasSuccessful);
    // A failed purchase stops here and leaves the view as it was.
    if (!wasSuccessful) return;
    if (SpecialOfferView* view = specialOfferView.get()) view->DoBuySequence();
}

void SpecialOfferManager::AddBalance(CurrencyType currencyType, int quantity,
                                     Tracking::TransactionPlacement transactionPlacement, engine::Transform* origin) {
    BundlesManager::AddBalance(currencyType, quantity, transactionPlacement, origin);
}

void SpecialOfferManager::EnableNoAds() { BundlesManager::EnableNoAds(); }
