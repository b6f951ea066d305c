#pragma once

#include "platform/kit/MainThreadPoster.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::kit {

enum class StoreFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view StoreFailureReasonName(StoreFailureReason reason);
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

struct PriceInfo {
    double price = 0.0;
    std::string isoCurrencyCode;
};

struct ProductInfo {
    std::string productId;
    std::optional<std::string> localizedPrice;
    std::optional<PriceInfo> priceInfo;
};

// A purchase listener: any callback may be left empty. onPurchaseComplete answers whether it
// handled the purchase.
struct PurchaseListener {
    std::function<void()> onInitializeSuccess;
    std::function<void(StoreFailureReason)> onInitializeFailure;
    std::function<bool(const ProductInfo&)> onPurchaseComplete;
    std::function<void(PurchaseFailureReason, const ProductInfo*, const std::string& description)> onPurchaseFailure;
    std::function<void(const std::vector<std::string>&)> onProductsListChanged;
};

// The kit's store stand-in. Only the store raises purchase notices. A purchase stays pending until
// a test completes, fails or cancels it; requests that cannot start fail at the next dispatcher
// drain. Prices come from the store catalogue (data/remote/store.json) or from tests.
class Store {
public:
    explicit Store(std::function<void()> switchAdsOff = {}) : switchAdsOff_(std::move(switchAdsOff)) {}

    // Returns the listener's id. A listener added after the store reported itself ready (or
    // failed) hears that report at once, so it never waits for one that already came.
    int AddListener(PurchaseListener listener);
    void RemoveListener(int id);

    bool IsReady() const { return state_ == State::Ready; }
    void SetPurchasesEnabled(bool enabled) { purchasesEnabled_ = enabled; }
    void SetNoAdsProductId(std::string id) { noAdsProductId_ = std::move(id); }
    const std::string& NoAdsProductId() const { return noAdsProductId_; }

    void Purchase(std::string_view productId);
    // The ready-made no-ads button: buys the no-ads product; when that purchase completes, the
    // kit's ads are switched off as well.
    void BuyNoAds();

    std::optional<std::string> GetLocalizedPrice(std::string_view productId) const;
    std::optional<PriceInfo> GetPriceInfo(std::string_view productId) const;
    ProductInfo GetProduct(std::string_view productId) const;

    // Reads the catalogue: {"products": {"<id>": {"localizedPrice": "$4.99", "price": 4.99,
    // "isoCurrencyCode": "USD"}}}, replacing the prices known so far. A missing file leaves no
    // prices; a bad one is logged and changes nothing.
    void LoadCatalogue(const std::string& path);

    // Test controls.
    void ReportReady();
    void ReportFailed(StoreFailureReason reason);
    void SetPrice(std::string productId, std::optional<std::string> localizedPrice, std::optional<PriceInfo> info);
    const std::optional<std::string>& PendingPurchase() const { return pending_; }
    // Each returns false when no purchase is pending.
    bool CompletePendingPurchase();
    bool FailPendingPurchase(PurchaseFailureReason reason, std::string description = {});
    bool CancelPendingPurchase();
    void RaiseProductsListChanged(std::vector<std::string> ids);
    // Purchases asked for, in order.
    const std::vector<std::string>& PurchaseRequests() const { return requests_; }
    // The listener that answered "handled" for the last completed purchase, or -1.
    int LastHandledBy() const { return lastHandledBy_; }

private:
    enum class State { NotReported, Ready, Failed };
    struct Entry {
        int id;
        PurchaseListener listener;
    };
    struct Price {
        std::optional<std::string> text;
        std::optional<PriceInfo> info;
    };
    std::vector<Entry> Snapshot() const { return listeners_; }
    void FailLater(std::string productId, PurchaseFailureReason reason, std::string description);
    void NotifyFailure(const std::string& productId, PurchaseFailureReason reason, const std::string& description);

    std::vector<Entry> listeners_;
    int nextId_ = 1;
    State state_ = State::NotReported;
    StoreFailureReason failure_ = StoreFailureReason::PurchasingUnavailable;
    bool purchasesEnabled_ = true;
    std::string noAdsProductId_;
    std::optional<std::string> pending_;
    bool pendingIsNoAdsButton_ = false;
    std::vector<std::string> requests_;
    int lastHandledBy_ = -1;
    std::map<std::string, Price, std::less<>> prices_;
    std::function<void()> switchAdsOff_;
    MainThreadPoster poster_;
};

}  // namespace engine::kit
