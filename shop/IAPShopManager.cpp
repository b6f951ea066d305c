/*
 * Holds the shop's catalogue and carries out one purchase at a time. Buy opens a transaction and
 * sends it down one of four paths: gems, the store, the free gems deal or the video coins deal.
 * Gems and the free deal settle within the call, while the store and the video answer later
 * through OnPurchaseComplete, OnPurchaseFailure or OnRVWatched. These paths close through
 * EndTransaction, which frees the shop and tells the buyer the result. Deal cooldowns are computed
 * from saved last-use dates, and Update polls them to raise availability events.
 */
#include "shop/IAPShopManager.h"

#include <cstdio>
#include <utility>

#include "cards/CardPack.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "collection/missions/MissionsReportController.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorLog.h"
#include "core/kit/KelmorTarvo.h"
#include "core/time/RealDateTime.h"
#include "platform/runtime/Time.h"
#include "platform/system/EnumTable.h"
#include "platform/ui/RectTransform.h"
#include "shop/AdsController.h"
#include "shop/IAPShopScreen.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

using engine::system::DateTime;
using engine::system::TimeSpan;
using Tracking::TransactionPlacement;

namespace {

// Fetched on each call, so cooldowns follow the current configuration, while the quantities and
// prices in the catalogue are copied when it is built.
const IAPShopRemoteConfig& ShopRecord() { return FeatureManager::Configuration().Shop.Config(); }

// For these ids EndTransaction leaves the shop marked busy after a completed purchase.
bool IsOfferGrantedLater(std::string_view id) {
    return id == IAPShopManager::SPECIAL_OFFER_ID || id == IAPShopManager::STARTER_BUNDLE_ID ||
           id == IAPShopManager::MEDIUM_BUNDLE_ID || id == IAPShopManager::PREMIUM_BUNDLE_ID;
}

// Product types without a wallet currency, such as bundles or no-ads, give nullopt, and
// OnPurchaseComplete then adds no balance.
std::optional<CurrencyType> GrantedCurrency(IAPProductType type) {
    switch (type) {
        case IAPProductType::Coins: return CurrencyType::Coins;
        case IAPProductType::Gems: return CurrencyType::Gems;
        case IAPProductType::SkipIts: return CurrencyType::SkipIts;
        default: return std::nullopt;
    }
}

}  // namespace

// DateTime::MinValue stands for a deal that has not been used; DealCoolingDown treats it as ready.
IAPShopManager::IAPShopManager()
    : GemsDealLastUseDate(std::string(GEMS_DEAL_LAST_USE_DATE_KEY), DateTime::MinValue(), true),
      CoinsDealLastUseDate(std::string(COINS_DEAL_LAST_USE_DATE_KEY), DateTime::MinValue(), true) {}

void IAPShopManager::Awake() {
    SingletonMB<IAPShopManager>::Awake();
    // The catalogue comes before the listener, because store reports look products up in it.
    BuildCatalogue(ShopRecord());
    // Seeding both flags with the current state makes the first check in Update raise an event
    // only for a real change.
    prevCanUseCoinsDeal = CanUseCoinsDeal();
    prevCanUseGemsDeal = CanUseGemsDeal();
    engine::kit::PurchaseListener listener;
    // The callbacks capture this directly, which is why OnDestroy has to remove the listener.
    listener.onInitializeSuccess = [this] { OnInitializeSuccess(); };
    listener.onInitializeFailure = [this](engine::kit::StoreFailureReason reason) { OnInitializeFailure(reason); };
    listener.onPurchaseComplete = [this](const engine::kit::ProductInfo& info) { return OnPurchaseComplete(info); };
    listener.onPurchaseFailure = [this](engine::kit::PurchaseFailureReason reason, const engine::kit::ProductInfo* info,
                                        const std::string& description) { OnPurchaseFailure(reason, info, description); };
    _listener.value = KelmorTarvo::Kit().GetStore().AddListener(std::move(listener));
}

void IAPShopManager::OnDestroy() {
    // Zero means that no listener is registered; resetting to it keeps a second call from removing
    // the listener twice.
    if (_listener.value != 0) KelmorTarvo::Kit().GetStore().RemoveListener(_listener.value);
    _listener.value = 0;
}

// Ids must be unique: adding one again replaces its product but appends a second entry to _order.
void IAPShopManager::Add(std::string_view id, IAPProductType type, int quantity, float price, CurrencyType paidWith) {
    Product product;
    product.Id = std::string(id);
    product.Type = type;
    product.Quantity = quantity;
    product.Price = price;
    product.BoughtWithCurrencyType = paidWith;
    productsByProductIds[product.Id] = std::move(product);
    _order.emplace_back(id);
}

// A quantity or price of -1 means the field does not apply; for store products the price text
// comes from the store instead. Clearing the map destroys the old products, so pointers from
// GetProduct do not survive a rebuild.
void IAPShopManager::BuildCatalogue(const IAPShopRemoteConfig& r) {
    productsByProductIds.clear();
    _order.clear();
    using T = IAPProductType;
    using C = CurrencyType;
    const auto f = [](int v) { return static_cast<float>(v); };
    Add(NO_ADS_ID, T::NoAds, -1, -1, C::IAP);
    Add(SPECIAL_OFFER_ID, T::SpecialOffer, -1, -1, C::IAP);
    Add(SMALL_CARD_PACKS_ID, T::CardPacks, r.SmallCardPacksQuantity, f(r.SmallCardPacksPrice), C::Gems);
    Add(MEDIUM_CARD_PACKS_ID, T::CardPacks, r.MediumCardPacksQuantity, f(r.MediumCardPacksPrice), C::Gems);
    Add(LARGE_CARD_PACKS_ID, T::CardPacks, r.LargeCardPacksQuantity, f(r.LargeCardPacksPrice), C::Gems);
    // The three rarity packs take their quantities from the small, medium and large packs and
    // differ from them in price.
    Add(COMMON_CARD_PACKS_ID, T::CardPacks, r.SmallCardPacksQuantity, f(r.CommonCardPacksPrice), C::Gems);
    Add(RARE_CARD_PACKS_ID, T::CardPacks, r.MediumCardPacksQuantity, f(r.RareCardPacksPrice), C::Gems);
    Add(EPIC_CARD_PACKS_ID, T::CardPacks, r.LargeCardPacksQuantity, f(r.EpicCardPacksPrice), C::Gems);
    // For the two deals the price field carries the cooldown in hours. Time and RV as the currency
    // send Buy to the deal paths, so the number is not charged.
    Add(DEAL_GEMS_ID, T::Gems, r.DealGemsQuantity, f(r.DealGemsCooldown), C::Time);
    Add(SMALL_GEMS_ID, T::Gems, r.SmallGemsQuantity, -1, C::IAP);
    Add(MEDIUM_GEMS_ID, T::Gems, r.MediumGemsQuantity, -1, C::IAP);
    Add(LARGE_GEMS_ID, T::Gems, r.LargeGemsQuantity, -1, C::IAP);
    Add(EXTRA_LARGE_GEMS_ID, T::Gems, r.ExtraLargeGemsQuantity, -1, C::IAP);
    Add(SMALL_SKIP_ITS_ID, T::SkipIts, r.SmallSkipItsQuantity, -1, C::IAP);
    Add(MEDIUM_SKIP_ITS_ID, T::SkipIts, r.MediumSkipItsQuantity, -1, C::IAP);
    Add(LARGE_SKIP_ITS_ID, T::SkipIts, r.LargeSkipItsQuantity, -1, C::IAP);
    Add(EXTRA_LARGE_SKIP_ITS_ID, T::SkipIts, r.ExtraLargeSkipItsQuantity, -1, C::IAP);
    Add(SMALL_SKIP_ITS_BUNDLE_ID, T::SkipIts, r.SmallSkipItsBundleQuantity, -1, C::IAP);
    Add(MEDIUM_SKIP_ITS_BUNDLE_ID, T::SkipIts, r.MediumSkipItsBundleQuantity, -1, C::IAP);
    Add(LARGE_SKIP_ITS_BUNDLE_ID, T::SkipIts, r.LargeSkipItsBundleQuantity, -1, C::IAP);
    Add(EXTRA_LARGE_SKIP_ITS_BUNDLE_ID, T::SkipIts, r.ExtraLargeSkipItsBundleQuantity, -1, C::IAP);
    Add(SMALL_COINS_BUNDLE_ID, T::Coins, r.SmallCoinsBundleQuantity, -1, C::IAP);
    Add(DEAL_COINS_ID, T::Coins, r.DealCoinsQuantity, f(r.DealCoinsCooldown), C::RV);
    Add(SMALL_COINS_ID, T::Coins, r.SmallCoinsQuantity, f(r.SmallCoinsPrice), C::Gems);
    Add(MEDIUM_COINS_ID, T::Coins, r.MediumCoinsQuantity, f(r.MediumCoinsPrice), C::Gems);
    Add(LARGE_COINS_ID, T::Coins, r.LargeCoinsQuantity, f(r.LargeCoinsPrice), C::Gems);
    Add(EXTRA_LARGE_COINS_ID, T::Coins, r.ExtraLargeCoinsQuantity, f(r.ExtraLargeCoinsPrice), C::Gems);
    Add(STARTER_BUNDLE_ID, T::Bundle, -1, -1, C::IAP);
    Add(MEDIUM_BUNDLE_ID, T::Bundle, -1, -1, C::IAP);
    Add(PREMIUM_BUNDLE_ID, T::Bundle, -1, -1, C::IAP);
    Add(SUPPORT_THE_DEVELOPERS_ITEM_1_ID, T::SupportTheDevelopers, -1, -1, C::IAP);
    Add(SUPPORT_THE_DEVELOPERS_ITEM_2_ID, T::SupportTheDevelopers, -1, -1, C::IAP);
    Add(SUPPORT_THE_DEVELOPERS_ITEM_3_ID, T::SupportTheDevelopers, -1, -1, C::IAP);
}

// Gives null for an unknown id. The pointer refers to the entry in the catalogue itself, so a
// change such as a tile setting Origin is seen by later purchases.
IAPShopManager::Product* IAPShopManager::GetProduct(std::string_view productId) {
    const auto it = productsByProductIds.find(productId);
    return it == productsByProductIds.end() ? nullptr : &it->second;
}

const IAPShopManager::Product* IAPShopManager::GetProduct(std::string_view productId) const {
    const auto it = productsByProductIds.find(productId);
    return it == productsByProductIds.end() ? nullptr : &it->second;
}

std::vector<IAPShopManager::Product*> IAPShopManager::GetAllPacks() {
    return {GetProduct(COMMON_CARD_PACKS_ID), GetProduct(RARE_CARD_PACKS_ID), GetProduct(EPIC_CARD_PACKS_ID)};
}

std::vector<IAPShopManager::Product*> IAPShopManager::GetAllGemsIAP() {
    return {GetProduct(SMALL_GEMS_ID), GetProduct(MEDIUM_GEMS_ID), GetProduct(LARGE_GEMS_ID),
            GetProduct(EXTRA_LARGE_GEMS_ID)};
}

// Takes the callback's answer as final: it gets false for a refused, unknown or failed purchase
// and true once the purchase went through. It may run before this call returns.
void IAPShopManager::Buy(std::string_view productId, std::function<void(bool)> wasSuccessful) {
    // A second purchase is refused without raising the busy event, since the running one still
    // owns the busy state.
    if (_inTransaction) {
        KelmorLog::LogDebug(LogTag, "A purchase is in progress: " + std::string(productId) + " refused");
        if (wasSuccessful) wasSuccessful(false);
        return;
    }
    OnShopBusyInTransaction.Raise(true);
    Product* product = GetProduct(productId);
    if (!product) {
        if (wasSuccessful) wasSuccessful(false);
        // Balances the true raised above; without it listeners would go on treating the shop as
        // busy.
        OnShopBusyInTransaction.Raise(false);
        return;
    }
    // The transaction's state is complete before a payment path starts, because these paths and
    // the store's reports read it to settle the purchase.
    _inTransaction = true;
    _currentTransactionProduct = product->Id;
    currentTransactionSuccessfulCallback = std::move(wasSuccessful);
    // Goes to the store like other store products but also tracks the click.
    if (product->Id == NO_ADS_ID) {
        KelmorTarvo::Kit().GetAnalytics().TrackNoAdsClick();
        KelmorTarvo::Kit().GetStore().Purchase(product->Id);
        return;
    }
    switch (product->BoughtWithCurrencyType) {
        case CurrencyType::Gems: PayWithGems(*product); break;
        case CurrencyType::IAP: KelmorTarvo::Kit().GetStore().Purchase(product->Id); break;
        case CurrencyType::Time: UseGemsDeal(*product); break;
        case CurrencyType::RV: UseCoinsDeal(*product); break;
        // A currency without a payment path ends as a failure, so the shop does not stay locked.
        default: EndTransaction(false); break;
    }
}

// With endBusy false the caller, or the view that shows the reward, must raise the busy event with
// false later. The product id is left in place, so code reading it has to check _inTransaction
// first, as the report handlers do.
void IAPShopManager::EndTransaction(bool success, bool endBusy) {
    _inTransaction = false;
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another purchase is not refused and its new callback is not wiped.
    auto callback = std::move(currentTransactionSuccessfulCallback);
    currentTransactionSuccessfulCallback = nullptr;
    if (callback) callback(success);
    if (endBusy) OnShopBusyInTransaction.Raise(false);
}

// A balance equal to the price is enough: 100 gems buy a product for 100 and leave 0, while 99
// fail with nothing taken. Coins and card packs are what gets delivered here, so a new gem-priced
// type needs its own branch.
void IAPShopManager::PayWithGems(Product& product) {
    CurrencyManager* wallet = CurrencyManager::Instance();
    const int price = static_cast<int>(product.Price);
    if (!wallet || wallet->GetBalance(CurrencyType::Gems) < price) {
        EndTransaction(false);
        return;
    }
    wallet->RemoveBalance(CurrencyType::Gems, price, TransactionPlacement::shop);
    if (product.Type == IAPProductType::Coins)
        wallet->AddBalance(CurrencyType::Coins, product.Quantity, TransactionPlacement::shop, OriginOf(product));
    else if (product.Type == IAPProductType::CardPacks)
        OpenCardPack(product);
    EndTransaction(true);
}

void IAPShopManager::OpenCardPack(const Product& product) {
    using Trevant::Features::Cards::CardPackManager;
    // With the skin shop on, the product id itself names the rarity of the pack, and closing the
    // pack brings back the navigation bar and the shop. Otherwise the opening screen receives the
    // id and the quantity.
    if (static_cast<bool>(FeatureManager::Configuration().SkinShop)) {
        CardRarity rarity = CardRarity::None;
        if (!engine::system::Enum<CardRarity>::TryParse(product.Id, rarity))
            KelmorLog::LogError(LogTag, "Not a card rarity: " + product.Id);
        if (CardPackManager* packs = CardPackManager::Instance())
            packs->OpenCardPack(rarity, [] {
                if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Show();
                if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenScreen<IAPShopScreen>();
            }, ScreenPlacement::shop);
        return;
    }
    auto* ui = Trevant::UISystem::UIManager::Instance();
    CardPackOpeningScreen* screen = ui ? ui->OpenScreen<CardPackOpeningScreen>() : nullptr;
    if (screen)
        screen->StartCardPackSequence(CardPackOpeningScreen::CardPack(product.Id, product.Quantity, CardRarity::None),
                                      ScreenPlacement::shop, nullptr);
}

// Availability is tested again here, because a tile may still look claimable after the state has
// changed.
void IAPShopManager::UseGemsDeal(Product& product) {
    if (product.Id != DEAL_GEMS_ID || !CanUseGemsDeal()) {
        EndTransaction(false);
        return;
    }
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Gems, product.Quantity, TransactionPlacement::shop_free_deal, OriginOf(product));
    // The date is saved before EndTransaction, because the tile's callback re-reads the deal and
    // must find it cooling down.
    GemsDealLastUseDate.SetValue(RealDateTime::LocalNow());
    GemsDealAvailabilityChanged.Raise(false);
    // The busy state is held until the mission has been reported, then released by the last line.
    EndTransaction(true, false);
    Trevant::Features::Missions::Reporting::MissionsReportController::ReportMission(
        Trevant::Features::Missions::MissionsType::Claim_Gems);
    OnShopBusyInTransaction.Raise(false);
}

// Passing the checks only starts the video: the transaction stays open and the coins and cooldown
// wait for OnRVWatched. A spent skip-it reports through the same callback.
void IAPShopManager::UseCoinsDeal(Product& product) {
    if (product.Id != DEAL_COINS_ID || !CanUseCoinsDeal() || !KelmorTarvo::IsRewardedVideoAvailable(true)) {
        EndTransaction(false);
        return;
    }
    // The Ref covers a manager destroyed while the video plays; the result is then dropped.
    auto onWatched = [self = engine::Ref<IAPShopManager>(this)](bool success) {
        if (IAPShopManager* shop = self.get()) shop->OnRVWatched(success);
    };
    const std::string placement(DEAL_COINS_ID);
    if (SkipItsManager::IsSkipItsEnabled()) {
        SkipItsManager::ShowRewardedVideoOrConsumeSkipIts(std::move(onWatched), placement, gemRvButton.get());
    } else if (AdsController* ads = AdsController::Instance()) {
        ads->ShowRewarded(std::move(onWatched), placement);
    } else {
        EndTransaction(false);
    }
}

void IAPShopManager::OnRVWatched(bool success) {
    // A result that comes without a pending coins deal is ignored. This also stops a repeated
    // report from paying twice, since the first one closes the transaction.
    if (!_inTransaction || _currentTransactionProduct != DEAL_COINS_ID) return;
    if (!success) {
        // No date is saved on this path, so an unfinished video does not start the cooldown.
        EndTransaction(false);
        return;
    }
    const Product* product = GetProduct(DEAL_COINS_ID);
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Coins, product->Quantity, TransactionPlacement::shop_rv, OriginOf(*product));
    CoinsDealLastUseDate.SetValue(RealDateTime::LocalNow());
    CoinsDealAvailabilityChanged.Raise(false);
    EndTransaction(true, false);
    Trevant::Features::Missions::Reporting::MissionsReportController::ReportMission(
        Trevant::Features::Missions::MissionsType::Claim_Coins);
    OnShopBusyInTransaction.Raise(false);
}

// ---- deals ----

bool IAPShopManager::DealCoolingDown(const PlayerPrefsVars::PlayerPrefsDateTime& lastUse, int cooldownHours) {
    // Reading an absent key would store the default: ask first.
    if (!lastUse.HasValue()) return false;
    const DateTime last = lastUse.Value();
    if (last == DateTime::MinValue()) return false;
    // The comparison is strict: with a cooldown of 4 hours and a use at 10:00, the deal still
    // cools at exactly 14:00 and is ready just after. If the clock is set back before the last
    // use, the elapsed time is negative and the deal stays cooling.
    return !((RealDateTime::LocalNow() - last).TotalHours() > static_cast<double>(cooldownHours));
}

// A use at 10:00 with 4 hours of cooldown leaves 2 hours 45 minutes at 11:15. The result is
// negative once the cooldown has passed, and hugely so for an unused deal, so check that the deal
// is cooling before relying on it.
TimeSpan IAPShopManager::Remaining(const PlayerPrefsVars::PlayerPrefsDateTime& lastUse, int cooldownHours) {
    const DateTime last = lastUse.HasValue() ? lastUse.Value() : DateTime::MinValue();
    return last.AddHours(cooldownHours) - RealDateTime::LocalNow();
}

int IAPShopManager::GemsDealCooldown() const { return ShopRecord().DealGemsCooldown; }
int IAPShopManager::CoinsDealCooldown() const { return ShopRecord().DealCoinsCooldown; }

bool IAPShopManager::CanUseGemsDeal() const { return !DealCoolingDown(GemsDealLastUseDate, GemsDealCooldown()); }

// Needs both an elapsed cooldown and an available video, so it can turn false again without the
// deal having been used.
bool IAPShopManager::CanUseCoinsDeal() const {
    if (DealCoolingDown(CoinsDealLastUseDate, CoinsDealCooldown())) return false;
    return KelmorTarvo::IsRewardedVideoAvailable(true);
}

TimeSpan IAPShopManager::GetRemainingTimeSpanBeforeGemsDealRefresh() const {
    return Remaining(GemsDealLastUseDate, GemsDealCooldown());
}

TimeSpan IAPShopManager::GetRemainingTimeSpanBeforeCoinsDealRefresh() const {
    return Remaining(CoinsDealLastUseDate, CoinsDealCooldown());
}

// Minutes are padded to two digits, so two hours and five minutes read "2h05m". Seconds are
// dropped, and the last minute shows "0h00m".
std::string IAPShopManager::FormatCooldown(TimeSpan span) {
    char text[16];
    std::snprintf(text, sizeof text, "%dh%02dm", span.Hours(), span.Minutes());
    return text;
}

std::string IAPShopManager::GetCooldownHoursMinutesBeforeGemsDealRefresh() const {
    return FormatCooldown(GetRemainingTimeSpanBeforeGemsDealRefresh());
}

std::string IAPShopManager::GetCooldownHoursMinutesBeforeCoinsDealRefresh() const {
    return FormatCooldown(GetRemainingTimeSpanBeforeCoinsDealRefresh());
}

// Cooldowns run out with no event of their own, so both deals are polled at a fixed interval.
// Comparing with the previous answer raises an event on a change rather than on each check.
void IAPShopManager::Update() {
    dealCheckTimer += engine::Time::deltaTime();
    if (dealCheckTimer < DEAL_CHECK_INTERVAL_IN_SECONDS) return;
    dealCheckTimer = 0.0f;
    const bool gems = CanUseGemsDeal();
    if (gems != prevCanUseGemsDeal) {
        prevCanUseGemsDeal = gems;
        GemsDealAvailabilityChanged.Raise(gems);
    }
    const bool coins = CanUseCoinsDeal();
    if (coins != prevCanUseCoinsDeal) {
        prevCanUseCoinsDeal = coins;
        CoinsDealAvailabilityChanged.Raise(coins);
    }
}

// ---- store reports ----

void IAPShopManager::OnInitializeSuccess() {
    // Set before the event, so a handler that calls WhenInitialized runs its action at once
    // instead of waiting for another success.
    _isInitialized = true;
    KelmorLog::LogDebug(LogTag, "Store initialized");
    Initialized.Raise();
}

void IAPShopManager::OnInitializeFailure(engine::kit::StoreFailureReason reason) {
    // Actions waiting in WhenInitialized are not told of the failure; they stay subscribed for a
    // later success.
    _isInitialized = false;
    KelmorLog::LogError(LogTag, "Error while initializing store: " +
                                    std::string(engine::kit::StoreFailureReasonName(reason)));
}

// Returns true when the purchase was accepted and settled here, false when it was ignored.
bool IAPShopManager::OnPurchaseComplete(const engine::kit::ProductInfo& productInfo) {
    // Only the purchase this shop has pending completes: a late or foreign notice grants nothing.
    if (!_inTransaction || productInfo.productId != _currentTransactionProduct) return false;
    // Not null here, because Buy stores the id only after finding the product.
    const Product* product = GetProduct(_currentTransactionProduct);
    if (product->Id == NO_ADS_ID) {
        // Ads go off before the event is raised, because the no-ads tile answers it by reading
        // AreAdsOff.
        KelmorTarvo::Kit().GetAds().SwitchAdsOff();
        NoAdsBought.Raise();
    }
    if (const auto currency = GrantedCurrency(product->Type)) {
        if (CurrencyManager* wallet = CurrencyManager::Instance())
            wallet->AddBalance(*currency, product->Quantity, TransactionPlacement::shop, OriginOf(*product));
    }
    // The offers' own views end the busy state after their reward sequence.
    EndTransaction(true, !IsOfferGrantedLater(product->Id));
    return true;
}

void IAPShopManager::OnPurchaseFailure(engine::kit::PurchaseFailureReason reason,
                                       const engine::kit::ProductInfo* productInfo, const std::string& description) {
    (void)description;
    const std::string reasonText(engine::kit::PurchaseFailureReasonName(reason));
    // A player backing out is normal, so it is logged at debug level and not as an error.
    if (reason == engine::kit::PurchaseFailureReason::UserCancelled)
        KelmorLog::LogDebug(LogTag, "User Canceled purchase: " + reasonText);
    else
        KelmorLog::LogError(LogTag, "Error while making purchase: " + reasonText);
    // A failure of a purchase someone else started leaves this shop's one running.
    if (!_inTransaction) return;
    // A report without product info is taken to be about the pending purchase, so the shop is
    // released even then.
    if (productInfo && productInfo->productId != _currentTransactionProduct) return;
    EndTransaction(false);
}

// Once the store is ready the action runs inside this call and the returned subscription is empty.
// Before that it waits for the Initialized event, so callers need not know which comes first.
engine::Subscription IAPShopManager::WhenInitialized(std::function<void()> action) {
    if (!_isInitialized) return Initialized.Subscribe(std::move(action));
    action();
    return {};
}
