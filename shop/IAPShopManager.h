#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonMB.h"
#include "core/currency/CurrencyType.h"
#include "core/prefs/PlayerPrefsDateTime.h"
#include "platform/kit/Store.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/system/TimeSpan.h"

struct IAPShopRemoteConfig;

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

enum class IAPProductType : int {
    None = 0,
    Coins = 1,
    Gems = 2,
    CardPacks = 3,
    SkipIts = 4,
    NoAds = 5,
    SpecialOffer = 6,
    Bundle = 7,
    SupportTheDevelopers = 8,
};

// One-instance owner of the shop catalogue and of every purchase of the shop and its offers. A
// product is paid with gems, waiting time (the gems deal), a rewarded video (the coins deal) or
// through the kit's store; currency contents are granted here, everything else by the offer code
// that hears of the success through the purchase callback.
class IAPShopManager : public SingletonMB<IAPShopManager> {
public:
    struct Product {
        std::string Id;
        IAPProductType Type = IAPProductType::None;
        // Currency amount or cards per pack; -1 when the contents are defined elsewhere.
        int Quantity = -1;
        // In the paying currency; the deals' cooldown in hours; -1 when the store prices it.
        float Price = -1.0f;
        CurrencyType BoughtWithCurrencyType = CurrencyType::None;
        // Where granted currency flies from: the tile showing the product, once one does.
        engine::Ref<engine::Transform> Origin;
    };

    static constexpr std::string_view NO_ADS_ID = "noadshybrid";
    static constexpr std::string_view SPECIAL_OFFER_ID = "specialoffer";
    static constexpr std::string_view SMALL_CARD_PACKS_ID = "smallcardpacks";
    static constexpr std::string_view MEDIUM_CARD_PACKS_ID = "mediumcardpacks";
    static constexpr std::string_view LARGE_CARD_PACKS_ID = "largecardpacks";
    static constexpr std::string_view COMMON_CARD_PACKS_ID = "Common";
    static constexpr std::string_view RARE_CARD_PACKS_ID = "Rare";
    static constexpr std::string_view EPIC_CARD_PACKS_ID = "Epic";
    static constexpr std::string_view DEAL_GEMS_ID = "dealgems";
    static constexpr std::string_view SMALL_GEMS_ID = "smallgems";
    static constexpr std::string_view MEDIUM_GEMS_ID = "mediumgems";
    static constexpr std::string_view LARGE_GEMS_ID = "largegems";
    static constexpr std::string_view EXTRA_LARGE_GEMS_ID = "extralargegems";
    static constexpr std::string_view SMALL_SKIP_ITS_ID = "smallskipits";
    static constexpr std::string_view MEDIUM_SKIP_ITS_ID = "mediumskipits";
    static constexpr std::string_view LARGE_SKIP_ITS_ID = "largeskipits";
    static constexpr std::string_view EXTRA_LARGE_SKIP_ITS_ID = "extralargeskipits";
    static constexpr std::string_view SMALL_SKIP_ITS_BUNDLE_ID = "smallskipitsbundle";
    static constexpr std::string_view MEDIUM_SKIP_ITS_BUNDLE_ID = "mediumskipitsbundle";
    static constexpr std::string_view LARGE_SKIP_ITS_BUNDLE_ID = "largeskipitsbundle";
    static constexpr std::string_view EXTRA_LARGE_SKIP_ITS_BUNDLE_ID = "extralargeskipitsbundle";
    static constexpr std::string_view SMALL_COINS_BUNDLE_ID = "smallcoinsbundle";
    static constexpr std::string_view DEAL_COINS_ID = "dealcoins";
    static constexpr std::string_view SMALL_COINS_ID = "smallcoins";
    static constexpr std::string_view MEDIUM_COINS_ID = "mediumcoins";
    static constexpr std::string_view LARGE_COINS_ID = "largecoins";
    static constexpr std::string_view EXTRA_LARGE_COINS_ID = "extralargecoins";
    static constexpr std::string_view STARTER_BUNDLE_ID = "starterbundle";
    static constexpr std::string_view MEDIUM_BUNDLE_ID = "mediumbundle";
    static constexpr std::string_view PREMIUM_BUNDLE_ID = "premiumbundle";
    static constexpr std::string_view SUPPORT_THE_DEVELOPERS_ITEM_1_ID = "supportthedevelopersitem1";
    static constexpr std::string_view SUPPORT_THE_DEVELOPERS_ITEM_2_ID = "supportthedevelopersitem2";
    static constexpr std::string_view SUPPORT_THE_DEVELOPERS_ITEM_3_ID = "supportthedevelopersitem3";

    static constexpr float DEAL_CHECK_INTERVAL_IN_SECONDS = 60.0f;
    static constexpr std::string_view GEMS_DEAL_LAST_USE_DATE_KEY = "GEMS_DEAL_LAST_USE_DATE";
    static constexpr std::string_view COINS_DEAL_LAST_USE_DATE_KEY = "COINS_DEAL_LAST_USE_DATE";
    static constexpr std::string_view LogTag = "IAPShopManager";

    IAPShopManager();

    // `wasSuccessful` (may be empty) hears the result once. One purchase at a time: a Buy while
    // another runs is refused and hears false at once, so neither caller's answer is lost.
    void Buy(std::string_view productId, std::function<void(bool)> wasSuccessful);
    // The catalogue entry, or null for an id the catalogue does not hold.
    Product* GetProduct(std::string_view productId);
    const Product* GetProduct(std::string_view productId) const;
    // Catalogue order.
    const std::vector<std::string>& ProductIds() const { return _order; }
    std::vector<Product*> GetAllPacks();
    std::vector<Product*> GetAllGemsIAP();

    bool CanUseGemsDeal() const;
    bool CanUseCoinsDeal() const;
    engine::system::TimeSpan GetRemainingTimeSpanBeforeGemsDealRefresh() const;
    engine::system::TimeSpan GetRemainingTimeSpanBeforeCoinsDealRefresh() const;
    std::string GetCooldownHoursMinutesBeforeGemsDealRefresh() const;
    std::string GetCooldownHoursMinutesBeforeCoinsDealRefresh() const;
    // The span's hours of the day, unpadded, then its minutes on two digits: 2h05m.
    static std::string FormatCooldown(engine::system::TimeSpan span);

    // The store's listener operations.
    void OnInitializeSuccess();
    void OnInitializeFailure(engine::kit::StoreFailureReason reason);
    bool OnPurchaseComplete(const engine::kit::ProductInfo& productInfo);
    void OnPurchaseFailure(engine::kit::PurchaseFailureReason reason, const engine::kit::ProductInfo* productInfo,
                           const std::string& description);

    bool IsInitialized() const { return _isInitialized; }
    // Runs `action` now when the catalogue is ready, else when it reports itself so; the returned
    // subscription (empty when run at once) holds the wait.
    engine::Subscription WhenInitialized(std::function<void()> action);
    bool IsPurchasing() const { return _inTransaction; }

    engine::Event<bool> OnShopBusyInTransaction;
    engine::Event<bool> GemsDealAvailabilityChanged;
    engine::Event<bool> CoinsDealAvailabilityChanged;
    engine::Event<> Initialized;
    engine::Event<> NoAdsBought;
    // Offered to the special offer's panels; the shop itself never raises it.
    engine::Event<> SpecialOfferBought;

    // The coins deal's tile: a skip-it spent in its place rises from here.
    engine::Ref<engine::ui::RectTransform> gemRvButton;

    PlayerPrefsVars::PlayerPrefsDateTime GemsDealLastUseDate;
    PlayerPrefsVars::PlayerPrefsDateTime CoinsDealLastUseDate;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildCatalogue(const IAPShopRemoteConfig& record);
    void Add(std::string_view id, IAPProductType type, int quantity, float price, CurrencyType paidWith);
    void PayWithGems(Product& product);
    void UseGemsDeal(Product& product);
    void UseCoinsDeal(Product& product);
    void OnRVWatched(bool success);
    // Calls back once and ends the purchase; the busy signal ends with it unless kept on.
    void EndTransaction(bool success, bool endBusy = true);
    void OpenCardPack(const Product& product);
    engine::Transform* OriginOf(const Product& product) const { return product.Origin.get(); }
    static bool DealCoolingDown(const PlayerPrefsVars::PlayerPrefsDateTime& lastUse, int cooldownHours);
    static engine::system::TimeSpan Remaining(const PlayerPrefsVars::PlayerPrefsDateTime& lastUse, int cooldownHours);
    int GemsDealCooldown() const;
    int CoinsDealCooldown() const;

    std::map<std::string, Product, std::less<>> productsByProductIds;
    std::vector<std::string> _order;
    std::function<void(bool)> currentTransactionSuccessfulCallback;
    std::string _currentTransactionProduct;
    bool _inTransaction = false;
    float dealCheckTimer = 0.0f;
    bool prevCanUseGemsDeal = false;
    bool prevCanUseCoinsDeal = false;
    bool _isInitialized = false;
    engine::PerInstance<int> _listener;
};
